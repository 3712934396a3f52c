// Split save, the icon commands and the JPEG preview and PNG transparency
// windows, on a headless editor.
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/Modules.h"
#include "editor/gadgets/SmartShapeGadget.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "files/ImageFiles.h"
#include "files/JpegCodec.h"

namespace kroma::test {
namespace {

using ExportTest = EditorTest;

// Binary mode keeps the written \r\n line ends, so the expected page text can be compared byte for
// byte.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TBitmap Load(const std::string& path) {
  TBitmap b;
  LoadImageFile(path, b);
  return b;
}

// A picture with a red top half and a blue bottom half.
TBitmap TwoHalves(int w, int h) {
  // Rows below h / 2 are red and the rest are blue, so with h = 101 rows 0 to 49 are red and rows
  // 50 to 100 are blue.
  TBitmap b(w, h);
  b.Canvas().Brush.SetColor(clRed);
  b.Canvas().FillRect({0, 0, w, h / 2});
  b.Canvas().Brush.SetColor(clBlue);
  b.Canvas().FillRect({0, h / 2, w, h});
  return b;
}

// With the default count of two strips, 101 rows give strips of 101 / 2 = 50 rows each, so the
// last row is written to neither. Each strip is named by the full answered name plus its index and
// extension. The page takes the name with .htm in place of the extension.
TEST_F(ExportTest, VerticalSplitWritesStripsAndTheirPage) {
  Use(F(), TwoHalves(100, 101));
  prompts.Answer(folder.File("logo.gif"));
  RunCommand(F(), "VerticalSplit1Click");
  const TBitmap top = Load(folder.File("logo.gif0.gif")), bottom = Load(folder.File("logo.gif1.gif"));
  EXPECT_EQ((std::pair{top.Width(), top.Height()}), (std::pair{100, 50}));
  EXPECT_EQ((std::pair{bottom.Width(), bottom.Height()}), (std::pair{100, 50}));
  EXPECT_EQ(top.GetPixel(50, 49), clRed);
  // Row 0 of the second strip is image row 50, the first blue row.
  EXPECT_EQ(bottom.GetPixel(50, 0), clBlue);  // row 50 of the image
  EXPECT_EQ(bottom.GetPixel(50, 49), clBlue);
  // Vertical strips stack on the page, each tag ending with a <BR>.
  EXPECT_EQ(ReadText(folder.File("logo.htm")),
            "<HTML><HEADER><TITLE>Kroma Split</TITLE>\r\n</HEADER>\r\n<BODY>\r\n"
            "<IMG SRC=\"logo.gif0.gif\"><BR>\r\n<IMG SRC=\"logo.gif1.gif\"><BR>\r\n</BODY></HTML>\r\n");
}

TEST_F(ExportTest, HorizontalSplitPutsTheTagsOnOneLineWithNamesEncoded) {
  Use(F(), TwoHalves(30, 10));
  // Because .JPG reads as jpg, the strips are written as JPEG files with a lower-case .jpg
  // appended.
  prompts.Answer(folder.File("A&B \"x\".JPG"));  // the extension is compared in lower case
  RunCommand(F(), "HorizontalSplit1Click");
  EXPECT_TRUE(std::filesystem::exists(folder.File("A&B \"x\".JPG0.jpg")));
  // 30 columns cut into two strips give 15 columns each.
  EXPECT_EQ(Load(folder.File("A&B \"x\".JPG1.jpg")).Width(), 15);
  // Horizontal strips sit on one line with no <BR>. Their names are percent-encoded on the page: &
  // becomes %26, a space %20 and a quote %22.
  EXPECT_EQ(ReadText(folder.File("A&B \"x\".htm")),
            "<HTML><HEADER><TITLE>Kroma Split</TITLE>\r\n</HEADER>\r\n<BODY>\r\n"
            "<IMG SRC=\"A%26B%20%22x%22.JPG0.jpg\"><IMG SRC=\"A%26B%20%22x%22.JPG1.jpg\">\r\n</BODY></HTML>\r\n");
}

// 95 pixels cut 10 ways gives 95 / 10 = 9 pixels a piece, so the last piece is 9 x 9. Each name is
// the row digit then the column digit, and no page is written for a puzzle.
TEST_F(ExportTest, PuzzleSplitNamesRowAndColumn) {
  Use(F(), TwoHalves(95, 95));
  prompts.Answer("10");
  RunCommand(F(), "ImageCount1Click");
  EXPECT_EQ(F().FSplitCount, 10);
  EXPECT_EQ(EditorCommands().Find("ImageCount1Click")->Caption(F()), "Image Count=10");
  prompts.Answer(folder.File("p.gif"));
  RunCommand(F(), "PuzzleSplit1Click");
  int files = 0;
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 10; ++k)
      files += std::filesystem::exists(folder.File("p" + std::to_string(r) + std::to_string(k) + ".gif"));
  EXPECT_EQ(files, 100);
  const TBitmap last = Load(folder.File("p99.gif"));
  EXPECT_EQ((std::pair{last.Width(), last.Height()}), (std::pair{9, 9}));
  EXPECT_EQ(Load(folder.File("p00.gif")).GetPixel(0, 0), clRed);
  // Row 9 starts at y = 81, below the red half, which ends at 95 / 2 = 47, so its first piece is
  // blue.
  EXPECT_EQ(Load(folder.File("p90.gif")).GetPixel(0, 0), clBlue);
  EXPECT_FALSE(std::filesystem::exists(folder.File("p.htm")));
}

TEST_F(ExportTest, WhatSplitSaveRefusesWritesNothing) {
  Use(F(), TwoHalves(40, 40));
  for (const char* name : {"x.bmp", "x.png", "x"}) {
    prompts.Answer(folder.File(name));
    RunCommand(F(), "VerticalSplit1Click");
  }
  // Each of the three answers gets the same refusal: .bmp, .png and no extension at all.
  EXPECT_EQ(prompts.Messages(), (std::vector<std::string>(3, "Invalid Extension!")));
  for (const char* written : {"x.bmp0.bmp", "x.htm", "x0"}) EXPECT_FALSE(std::filesystem::exists(folder.File(written)));
  // After the answers 12 and then 1, the count reads 2 and the caption shows no number.
  for (const char* answer : {"12", "1"}) {
    prompts.Answer(answer);
    RunCommand(F(), "ImageCount1Click");
  }
  EXPECT_EQ(F().FSplitCount, 2);
  EXPECT_EQ(EditorCommands().Find("ImageCount1Click")->Caption(F()), "Image Count...");
  // Text that is no number also sets 2, but now the caption does show the count.
  prompts.Answer("many");  // text that is no number reads as 2
  RunCommand(F(), "ImageCount1Click");
  EXPECT_EQ(EditorCommands().Find("ImageCount1Click")->Caption(F()), "Image Count=2");
  // Three rows cannot be cut into five strips.
  Use(F(), TwoHalves(40, 3));
  prompts.Answer("5");
  RunCommand(F(), "ImageCount1Click");
  // The log is cleared so only the split command's message is counted.
  prompts.ClearLog();
  prompts.Answer(folder.File("s.gif"));
  RunCommand(F(), "VerticalSplit1Click");
  ASSERT_EQ(prompts.Messages().size(), 1u);
  EXPECT_NE(prompts.Messages()[0].find("too small"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.File("s.gif0.gif")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("s.htm")));
}

TEST_F(ExportTest, IconsAreThirtyTwoPixelsSquareWithThePictureTopLeft) {
  struct Case {
    int w, h;
    TPoint red, white, transparent;  // in the icon
  } cases[] = {
      {64, 32, {0, 7}, {-1, -1}, {5, 20}},    // 32 x 16 at the top, the white below transparent
      {1, 1000, {0, 0}, {1, 0}, {0, 31}},     // 1 x 32 at the left; blue at the bottom-left is transparent
      {300, 300, {31, 0}, {-1, -1}, {0, 31}},  // a square fills it
  };
  for (const Case& c : cases) {
    Use(F(), TwoHalves(c.w, c.h));
    RunCommand(F(), "Preview1Click");
    const TBitmap& icon = view.AppIcon;
    ASSERT_EQ((std::pair{icon.Width(), icon.Height()}), (std::pair{32, 32})) << c.w << " x " << c.h;
    // The mask holds one flag per icon pixel, row by row over 32 columns, so (5, 20) is entry 20 *
    // 32 + 5 = 645.
    auto transparent = [&](TPoint p) { return view.AppIconMask[static_cast<std::size_t>(p.y * 32 + p.x)]; };
    EXPECT_EQ(icon.GetPixel(c.red.x, c.red.y), clRed) << c.w << " x " << c.h;
    EXPECT_FALSE(transparent(c.red));
    if (c.white.x >= 0) {
      EXPECT_EQ(icon.GetPixel(c.white.x, c.white.y), clWhite) << c.w << " x " << c.h;
    }
    EXPECT_TRUE(transparent(c.transparent)) << c.w << " x " << c.h;
  }
  // A null answer stands for a cancelled file dialog.
  prompts.Answer(std::nullopt);  // a cancelled dialog writes nothing
  RunCommand(F(), "Savewith16Colors1Click");
  prompts.Answer(folder.File("i.ico"));
  RunCommand(F(), "Savewith256Colors1Click");
  // A 256-colour 32 x 32 icon takes 6 header + 16 entry + 40 info header + 1024 palette + 1024
  // pixel + 128 mask bytes, which is 2238.
  EXPECT_EQ(std::filesystem::file_size(folder.File("i.ico")), 2238u);
}

TEST_F(ExportTest, JpegPreviewShowsTheSizeOfWhatItEncoded) {
  Use(F(), TwoHalves(80, 60));
  TToolWindow& w = F().Windows().Open("TJpegPreviewF");
  EXPECT_TRUE(w.Visible());
  // Only the length of a fresh encoding of the same image is compared; the window opens at quality
  // 10.
  EXPECT_EQ(w.Get("jpegsize").ToString(), "Size=" + std::to_string(WriteJpeg(Image(), 10).size()));
  w.Set("quality", Variant(75));
  EXPECT_EQ(w.Get("jpegsize").ToString(), "Size=" + std::to_string(WriteJpeg(Image(), 75).size()));
  w.Set("jpgGray", Variant(true));
  const std::vector<std::uint8_t> grey = WriteJpeg(Image(), 75, true);
  EXPECT_EQ(w.Get("jpegsize").ToString(), "Size=" + std::to_string(grey.size()));
  // One component in the frame header.
  std::size_t sof = 0;
  while (sof + 9 < grey.size() && !(grey[sof] == 0xFF && grey[sof + 1] == 0xC0)) ++sof;
  // The scan looks for the SOF0 marker FF C0. Byte 9 after it follows 2 marker, 2 length, 1
  // precision and 2 + 2 size bytes, so it is the component count. The assertion stops the read
  // when no marker was found.
  ASSERT_LT(sof + 9, grey.size());
  EXPECT_EQ(grey[sof + 9], 1);
  EXPECT_EQ(w.Get("jpg").ToString(), "80 x 60");

  // The answer ends in .jpeg, but the file is written as q.jpg. Its size matches a colour encoding
  // at 75 even though the grey preview is on.
  prompts.Answer(folder.File("q.jpeg"));
  w.Click("jpegSave");
  EXPECT_EQ(w.Get("jpegsize").ToString(), "jpeg size");
  EXPECT_TRUE(std::filesystem::exists(folder.File("q.jpg")));  // the extension is .jpg
  EXPECT_EQ(std::filesystem::file_size(folder.File("q.jpg")), WriteJpeg(Image(), 75).size());  // in colour

  // The window closes, and grey shows as equal red, green and blue channels.
  w.Click("jpegAssign");  // the grey preview becomes the image
  EXPECT_FALSE(w.Visible());
  const TColor c = Image().GetPixel(40, 10);
  EXPECT_EQ(GetRValue(c), GetGValue(c));
  EXPECT_EQ(GetGValue(c), GetBValue(c));
}

// The alpha bytes of a PNG file, read by libpng.
std::vector<std::uint8_t> AlphaOf(const std::string& path, int& width) {
  // In libpng's simplified API the version must be set before reading begins. A failed open
  // returns an empty vector, which then fails the size assertions.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Asking for RGBA gives 4 bytes a pixel with alpha last, so alpha is every fourth byte from
  // index 3; row stride 0 means tightly packed rows.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr);
  width = static_cast<int>(image.width);
  std::vector<std::uint8_t> alpha;
  for (std::size_t i = 3; i < rgba.size(); i += 4) alpha.push_back(rgba[i]);
  return alpha;
}

TEST_F(ExportTest, PngTransparencyWritesUniformOrShapeAlpha) {
  Use(F(), TwoHalves(60, 40));
  const TBitmap before = Image();
  TToolWindow& w = F().Windows().Open("TpngTransparentF");
  EXPECT_TRUE(w.Modal);
  w.Set("sbalpha", Variant(128));
  // The answer ends in .pngx, yet the file is written as u.png.
  prompts.Answer(folder.File("u.pngx"));
  w.Click("cmdSave");
  int width = 0;
  const std::vector<std::uint8_t> uniform = AlphaOf(folder.File("u.png"), width);
  ASSERT_EQ(uniform.size(), 60u * 40u);
  EXPECT_EQ(std::count(uniform.begin(), uniform.end(), 128), 60 * 40);

  // A black ellipse: opaque inside, clear outside.
  auto& shape = dynamic_cast<TSmartShapeGadget&>(F().Gadgets().Get("GadSmart1"));
  shape.Set("Shape", Variant(std::string("kstEllipse")));
  shape.Set("BrushColor", Variant(std::string("#000000")));
  // The shape button disables the alpha bar and sizes the shape gadget to the image, 60 x 40.
  w.Click("cmdShape");
  EXPECT_FALSE(w.Control("sbalpha").Enabled);
  EXPECT_EQ((std::pair{shape.Width(), shape.Height()}), (std::pair{60, 40}));
  prompts.Answer(folder.File("s.png"));
  w.Click("cmdSave");
  const std::vector<std::uint8_t> alpha = AlphaOf(folder.File("s.png"), width);
  ASSERT_EQ(alpha.size(), 60u * 40u);
  // The centre (30, 20) is entry 20 * 60 + 30 = 1230, inside the ellipse; entry 0 is the corner,
  // outside it.
  EXPECT_EQ(alpha[20 * 60 + 30], 255);
  EXPECT_EQ(alpha[0], 0);
  // The preview shows the checkerboard where the image is clear.
  EXPECT_EQ(w.Picture("Image1").GetPixel(0, 0), RGB(162, 199, 236));
  EXPECT_TRUE(SamePixels(Image(), before));  // the work image is never changed
}

}  // namespace
}  // namespace kroma::test
