// Split save, the JPEG preview and PNG transparency windows and the icon
// commands through `kroma --batch`.
#include <gtest/gtest.h>

#include <filesystem>

#include "KromaRun.h"

namespace kroma::test {
namespace {

// One batch run drives every export. Splitting the 100x101 image with the answer 'logo.gif' leaves
// logo.gif0.gif, logo.gif1.gif and logo.htm, while the answer 'logo.bmp' only queues "Invalid
// Extension!".
TEST(ExportBatch, SplitPreviewTransparencyAndIcon) {
  TScratch scratch;
  const TKromaResult r = scratch.Batch(R"JS(
    app.newImage(100, 101);
    app.answer('logo.gif'); app.command('VerticalSplit1Click');
    app.answer('logo.bmp'); app.command('VerticalSplit1Click');
    print(app.messages().join());
    var w = app.window('TJpegPreviewF');
    w.set('quality', 60);
    print(w.get('jpegsize').substr(0, 5), w.get('jpg'));
    var p = app.window('TpngTransparentF');
    p.set('sbalpha', 128);
    app.answer('alpha.png'); p.click('cmdSave');
    app.answer('icon.ico'); app.command('Savewith256Colors1Click');
  )JS");
  ASSERT_EQ(r.Exit, 0) << r.Err;
  // The second line joins the first five characters of 'jpegsize' with 'jpg': "Size=" and "100 x
  // 101".
  EXPECT_EQ(r.OutLines(), (std::vector<std::string>{"Invalid Extension!", "Size= 100 x 101"}));
  // alpha.png and icon.ico are named by answers queued just before their save.
  for (const char* file : {"logo.gif0.gif", "logo.gif1.gif", "logo.htm", "alpha.png", "icon.ico"})
    EXPECT_TRUE(std::filesystem::exists(scratch.File(file))) << file;
  EXPECT_FALSE(std::filesystem::exists(scratch.File("logo.bmp0.bmp")));
}

}  // namespace
}  // namespace kroma::test
