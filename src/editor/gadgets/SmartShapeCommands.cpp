// The smart-shape gadgets of the main window: their Gadgets menu items,
// the items the window adds to their popup menu (Outlined text, Size to
// drawing, Paint) and the outlined caption.
#include <memory>
#include <string>

#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/gadgets/GadgetMenu.h"
#include "editor/gadgets/ShapeController.h"
#include "editor/gadgets/SmartShapeGadget.h"
#include "editor/gadgets/StrokeCaption.h"
#include "shapes/GlyphStrokes.h"

namespace kroma {
namespace {

constexpr const char* kPopup = "@kelShapeController1/";

// The smart shape the popup menu was opened on.
TSmartShapeGadget& PopupShape(const TKromaF& f) {
  auto* shape = dynamic_cast<TSmartShapeGadget*>(f.Gadgets().Find(f.FPopupComponent));
  if (!shape) throw Error("Open this menu on a smart shape");
  return *shape;
}

void AddPopupItems(TCommandTable& t) {
  t.Add({.Id = "OutlinedText1Click",
         .Path = std::string(kPopup) + "Outlined text",
         .Run = [](TKromaF& f) {
           TSmartShapeGadget& shape = PopupShape(f);
           shape.Shape.byUser = !shape.Shape.byUser;
           shape.Notify();
         },
         .Checked = [](const TKromaF& f) {
           const auto* shape = dynamic_cast<const TSmartShapeGadget*>(f.Gadgets().Find(f.FPopupComponent));
           return shape && shape->Shape.byUser;
         }});
  // The shape covers the image (which lies at the scroll box's origin).
  t.Add({.Id = "SizeToDrawing1Click",
         .Path = std::string(kPopup) + "Size to drawing",
         .Run =
             [](TKromaF& f) {
               TSmartShapeGadget& shape = PopupShape(f);
               shape.SetBounds(0, 0, f.Image().Width(), f.Image().Height());
               shape.Notify();
             },
         .SeparatorBefore = true});
  // Stamps the shape into the image where it lies.
  t.Add({.Id = "PaintSmart1Click", .Path = std::string(kPopup) + "Paint", .Run = [](TKromaF& f) {
           const TSmartShapeGadget& shape = PopupShape(f);
           shape.PaintTo(f.Canvas(), shape.Left, shape.Top, 1, 1);
         }});
}

}  // namespace

void RegisterSmartShapeCommands(TCommandTable& t) {
  for (int i = 1; i <= 2; ++i) {
    const std::string name = "GadSmart" + std::to_string(i);
    t.Add(GadgetToggle(name + "1Click", name, "Smarts"));
  }
  AddPopupItems(t);
}

void MakeSmartShapeGadgets(TGadgets& gadgets) {
  // One controller serves both shapes; the window shows its first eight
  // top-level items and adds its own after them.
  auto owned = std::make_unique<TShapeController>();
  TShapeController& controller = *owned;
  gadgets.Add(std::move(owned));
  // The window's converter for the outlined captions (Arial, 8 pieces a curve).
  auto ttf = std::make_shared<TTTFToVectorConverter>();
  for (auto [name, left] : {std::pair{"GadSmart1", 136}, std::pair{"GadSmart2", 216}}) {
    auto shape = std::make_unique<TSmartShapeGadget>(name, left, 16);
    const TSmartShapeGadget* self = shape.get();
    shape->UserDraw = [self, ttf](TCanvas& canvas, const TShapeScale& scale) {
      DrawStrokeCaption(canvas, self->Shape, scale, *ttf);
    };
    // The controller manages the window's shapes, so groups and connectors
    // work on them.
    controller.Register(*shape);
    gadgets.Add(std::move(shape));
  }
  controller.HideFrom = 8;
  controller.BuildMenu();
}

}  // namespace kroma
