// app: the editor as a whole, for scripts: new, open and save, commands,
// tools and canvas settings, mouse gestures, answers for the prompts,
// pixels and the range, the tool windows and the random generator's seed.
#include <memory>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/ColorText.h"
#include "core/EnumNames.h"
#include "core/Error.h"
#include "core/Random.h"
#include "editor/BackgroundWork.h"
#include "editor/ColorList.h"
#include "editor/Commands.h"
#include "shapes/GlyphStrokes.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/ImageSize.h"
#include "editor/Modules.h"
#include "editor/PolyTools.h"
#include "editor/QueuedPrompts.h"
#include "editor/StageHints.h"
#include "editor/ToolKeys.h"
#include "editor/WorkImage.h"
#include "editor/ranges/RangeFrame.h"
#include "editor/windows/ToolWindows.h"
#include "parsers/StringHelpers.h"
#include "script/MouseArgs.h"
#include "script/ScriptObjects.h"

namespace kroma {
namespace {

// Each text becomes one Variant, keeping the order.
std::vector<Variant> TextItems(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

// Members built here run their body through OnEditor. Required counts the leading params a call
// must pass, and c.Has tells whether an optional one was given.
TScriptMember Method(std::string name, std::vector<std::string> params, std::size_t required,
                     std::function<TScriptResult(const TScriptCall&)> body) {
  return {.Name = std::move(name),
          .Kind = TMemberKind::Method,
          .Params = std::move(params),
          .Required = required,
          .Call = OnEditor(std::move(body))};
}

// The getter's value is wrapped as the call's result. The setter runs through OnEditorPut.
TScriptMember Property(std::string name, std::function<Variant()> get, std::function<void(const TScriptCall&)> put) {
  return {.Name = std::move(name),
          .Kind = TMemberKind::ReadWrite,
          .Call = OnEditor([get = std::move(get)](const TScriptCall&) { return TScriptResult::Of(get()); }),
          .Put = OnEditorPut(std::move(put))};
}

// A canvas setting read and written by its enumeration name.
template <typename T>
TScriptMember NamedSetting(std::string name, const char* what, std::function<T()> get, std::function<void(T)> set,
                           std::string (*toName)(T), std::optional<T> (*fromName)(std::string_view)) {
  // Reading gives the setting's name. Writing parses the name and throws if it is unknown, e.g.
  // penMode "Foo" gives: unknown pen mode "Foo".
  return Property(
      std::move(name), [get, toName] { return Variant(toName(get())); },
      [set, fromName, what](const TScriptCall& c) {
        std::string text = c.String(0);
        std::optional<T> value = fromName(text);
        if (!value) throw Error("unknown " + std::string(what) + " \"" + text + "\"");
        set(*value);
      });
}

// Any button other than left or right maps to the middle flag.
unsigned ButtonFlag(TMouseButton b) { return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle; }

void AddFiles(TScriptObject& app, TScriptEnvironment& env) {
  TKromaF& f = env.Editor;
  // args is read-only and not wrapped in OnEditor. It returns env.Args as an array of strings.
  app.Members.push_back({.Name = "args",
                         .Kind = TMemberKind::ReadOnly,
                         .Call = [&env](const TScriptCall&) { return TScriptResult::ArrayOf(TextItems(env.Args)); }});
  app.Members.push_back(Method("newImage", {"width", "height"}, 2, [&f](const TScriptCall& c) {
    NewWorkImage(f, c.Int(0), c.Int(1));
    return TScriptResult{};
  }));
  app.Members.push_back(Method("resample", {"width", "height", "filter"}, 2, [&f](const TScriptCall& c) {
    // The filter name must equal a filter's Name exactly. Without the third argument "Mitchell" is
    // looked up.
    const std::string name = c.Has(2) ? c.String(2) : "Mitchell";
    std::string names;
    for (const TResampleFilter& filter : ResampleFilters) {
      if (name == filter.Name) {
        ResampleImage(f, c.Int(0), c.Int(1), filter);
        return TScriptResult{};
      }
      // Names are only gathered while no filter has matched, so the error lists every filter.
      names += std::string(names.empty() ? "" : ", ") + "\"" + filter.Name + "\"";
    }
    throw TCallError("unknown filter \"" + name + "\": the filters are " + names);
  }));
  app.Members.push_back(Method("open", {"path"}, 1, [&f](const TScriptCall& c) {
    OpenWorkImage(f, c.String(0));
    return TScriptResult{};
  }));
  app.Members.push_back(Method("save", {"path"}, 1, [&f](const TScriptCall& c) {
    SaveWorkImage(f, c.String(0));
    return TScriptResult{};
  }));
}

void AddWindows(TScriptObject& app, TKromaF& f) {
  app.Members.push_back(Method("window", {"name"}, 1, [&f](const TScriptCall& c) {
    const std::string name = c.String(0);
    // The window is opened, then the desktop's background work is waited on and changes flushed,
    // all before the window object is made.
    f.Windows().Open(name);
    f.Desktop.Background().Wait();
    f.FlushChanges();
    return TScriptResult::ObjectOf(std::make_shared<TScriptObject>(MakeWindowObject(f, name)));
  }));
  app.Members.push_back(Method("gadget", {"name"}, 1, [&f](const TScriptCall& c) {
    return TScriptResult::ObjectOf(std::make_shared<TScriptObject>(MakeGadgetObject(f, c.String(0))));
  }));
  // A character's outline as strokes: five numbers per segment (stroke, x1,
  // y1, x2, y2) in units of a 1024-point font, y up; [] when it has none.
  app.Members.push_back(Method("glyphStrokes", {"code", "font", "precision"}, 1, [](const TScriptCall& c) {
    TTTFToVectorConverter ttf;
    ttf.UNICODE = true;
    if (c.Has(1)) ttf.Font.Name = c.String(1);
    if (c.Has(2)) {
      const int precision = c.Int(2);
      // An out-of-range precision throws before any glyph lookup.
      if (precision < 1 || precision > 100) throw TCallError("precision: 1 .. 100");
      ttf.SetPrecision(precision);
    }
    std::vector<Variant> segments;
    // When GetGlyphStrokes gives nothing, an empty array is returned. Otherwise n segments give 5n
    // numbers.
    if (const auto strokes = ttf.GetGlyphStrokes(c.Int(0)))
      for (int i = 0; i < strokes->Count(); ++i) {
        const TStrokeSegment& s = strokes->GetSegment(i);
        for (int v : {s.Stroke, s.X1, s.Y1, s.X2, s.Y2}) segments.emplace_back(v);
      }
    return TScriptResult::ArrayOf(std::move(segments));
  }));
  app.Members.push_back(Method("seed", {"n"}, 1, [](const TScriptCall& c) {
    // The int is cast to 32 bits unsigned, so -1 seeds 4294967295.
    SeedRandom(static_cast<std::uint32_t>(c.Int(0)));
    return TScriptResult{};
  }));
}

void AddCommands(TScriptObject& app, TKromaF& f) {
  app.Members.push_back(Method("command", {"id"}, 1, [&f](const TScriptCall& c) {
    std::string id = c.String(0);
    // The id is looked up before RunCommand, so an unknown id runs nothing.
    if (!EditorCommands().Find(id)) throw TCallError("unknown command: " + id);
    RunCommand(f, id);
    return TScriptResult{};
  }));
  app.Members.push_back(Method("commands", {}, 0, [](const TScriptCall&) {
    std::vector<Variant> ids;
    // Ids come in the order of the command table's rows.
    for (const TCommand& row : EditorCommands().Rows()) ids.emplace_back(row.Id);
    return TScriptResult::ArrayOf(std::move(ids));
  }));
}

// The font's styles as an array of names: gfx.FontStyle only writes them.
TScriptMember FontStyles(TKromaF& f) {
  return {.Name = "fontStyle",
          .Kind = TMemberKind::ReadWrite,
          .Call = OnEditor([&f](const TScriptCall&) {
            return TScriptResult::ArrayOf(TextItems(FontStyleNames(f.Canvas().Font.Style)));
          }),
          .Put = OnEditorPut([&f](const TScriptCall& c) {
            // Writing needs an array. The styles are OR'd together, so [] clears them all.
            if (!c.Args[0].IsArray) throw Error("the font style is an array of names such as [\"fsBold\"]");
            TFontStyles styles = 0;
            for (const Variant& item : c.Args[0].Items) {
              std::string name = ScriptString(item);
              std::optional<TFontStyle> style = FontStyleByName(name);
              // An unknown name throws before the style is assigned, leaving the font style
              // unchanged.
              if (!style) throw Error("unknown font style \"" + name + "\"");
              styles |= *style;
            }
            f.Canvas().Font.Style = styles;
          })};
}

void AddSettings(TScriptObject& app, TKromaF& f) {
  app.Members.push_back(Property(
      "tool", [&f] { return Variant(f.FToolKey); },
      [&f](const TScriptCall& c) {
        std::string key = c.String(0);
        // An empty key is accepted. Any other key must be a known tool key.
        if (!key.empty() && !FindToolKey(key)) throw Error("unknown tool key \"" + key + "\"");
        // Like choosing a tool in the window: another tool ends an open
        // polygon or polyline, and the stage hint follows.
        if (key != f.FToolKey) DropPolyFigure(f);
        // EnterStage runs even when the key is unchanged, but DropPolyFigure runs only on a
        // change.
        EnterStage(f, std::move(key));
        f.FlushChanges();
      }));
  app.Members.push_back(NamedSetting<TPenMode>(
      "penMode", "pen mode", [&f] { return f.Canvas().Pen.Mode; }, [&f](TPenMode m) { f.SetPenMode(m); },
      PenModeName, PenModeByName));
  app.Members.push_back(NamedSetting<TPenStyle>(
      "penStyle", "pen style", [&f] { return f.Canvas().Pen.Style; },
      [&f](TPenStyle s) { f.Canvas().Pen.Style = s; }, PenStyleName, PenStyleByName));
  app.Members.push_back(NamedSetting<TBrushStyle>(
      "brushStyle", "brush style", [&f] { return f.Canvas().Brush.Style(); },
      [&f](TBrushStyle s) { f.Canvas().Brush.SetStyle(s); }, BrushStyleName, BrushStyleByName));
  app.Members.push_back(NamedSetting<TCopyMode>(
      "copyMode", "copy mode", [&f] { return f.Canvas().CopyMode; }, [&f](TCopyMode m) { f.Canvas().CopyMode = m; },
      CopyModeName, CopyModeByName));
  app.Members.push_back(FontStyles(f));
  // The pattern selected in the pattern list (-1 for none); setting one is
  // a click on it.
  app.Members.push_back(Property(
      "pattern", [&f] { return Variant(f.FPatternIndex); },
      [&f](const TScriptCall& c) {
        const int index = c.Int(0);
        // Only indices 0 .. 31 are accepted. They are passed on as a click on the list.
        if (index < 0 || index > 31) throw Error("the patterns are 0 .. 31");
        f.PatListClick(index);
      }));
  // The colour list and the colour panel as the user clicks them.
  app.Members.push_back(Method("colorList", {"index", "mods"}, 1, [&f](const TScriptCall& c) {
    const int index = c.Int(0);
    // The valid range follows the colour list's current size.
    if (index < 0 || index >= static_cast<int>(ColorList().size()))
      throw Error("the colour list has the items 0 .. " + std::to_string(ColorList().size() - 1));
    colorlistMouseUp(f, index, KeysArg(c, 1));
    return TScriptResult{};
  }));
  app.Members.push_back(Method("colorPanel", {"swatch"}, 1, [&f](const TScriptCall& c) {
    // Lower-casing makes the swatch name case-insensitive, so "First" works.
    const std::string swatch = ToLowerAscii(c.String(0));
    if (swatch != "first" && swatch != "second") throw Error("the colour panel's swatches are \"first\" and \"second\"");
    gammaSwatchClick(f, swatch == "first");
    return TScriptResult{};
  }));
  // The colour panel's two colours, as "#RRGGBB"; setting them sets the pen
  // and the brush colours too, as the panel does.
  app.Members.push_back(
      {.Name = "colors",
       .Kind = TMemberKind::ReadWrite,
       .Call = OnEditor([&f](const TScriptCall&) {
         return TScriptResult::ArrayOf({Variant(HashColor(f.gamma.FirstColor())), Variant(HashColor(f.gamma.SecondColor()))});
       }),
       .Put = OnEditorPut([&f](const TScriptCall& c) {
         TColor colors[2] = {clBlack, clWhite};
         if (!c.Args[0].IsArray || c.Args[0].Items.size() != 2)
           throw Error("the colours are an array of two: [\"#RRGGBB\", \"#RRGGBB\"]");
         // Both colours are parsed before either is set, so a bad second colour leaves both
         // unchanged. The error numbers the items from 0.
         for (std::size_t i = 0; i < 2; ++i)
           if (!ParseHashColor(c.Args[0].Items[i].ToString(), colors[i]))
             throw Error("colour " + std::to_string(i) + " is not #RRGGBB: \"" + c.Args[0].Items[i].ToString() + "\"");
         f.gamma.SetFirstColor(colors[0]);
         f.gamma.SetSecondColor(colors[1]);
       })});
  // The pen width, also as the wave lines pulse it (gfx.PenWidth only writes it).
  app.Members.push_back(Property(
      "penWidth", [&f] { return Variant(f.Canvas().Pen.Width); },
      [&f](const TScriptCall& c) { f.Canvas().Pen.Width = c.Int(0); }));
}

void AddMouse(TScriptObject& app, TKromaF& f) {
  // The buttons held between a press and its release, as moves report them.
  auto held = std::make_shared<TShiftState>(0);
  app.Members.push_back(Method("press", {"x", "y", "button", "mods"}, 2, [&f, held](const TScriptCall& c) {
    int x = c.Int(0), y = c.Int(1);
    TMouseButton button = MouseButtonArg(c, 2);
    TShiftState keys = KeysArg(c, 3);
    *held |= ButtonFlag(button);
    f.mypaintMouseDown(button, keys | *held, x, y);
    return TScriptResult{};
  }));
  app.Members.push_back(Method("move", {"x", "y", "mods"}, 2, [&f, held](const TScriptCall& c) {
    int x = c.Int(0), y = c.Int(1);
    f.mypaintMouseMove(KeysArg(c, 2) | *held, x, y);
    return TScriptResult{};
  }));
  app.Members.push_back(Method("release", {"x", "y", "button", "mods"}, 2, [&f, held](const TScriptCall& c) {
    int x = c.Int(0), y = c.Int(1);
    TMouseButton button = MouseButtonArg(c, 2);
    TShiftState keys = KeysArg(c, 3);
    *held &= ~ButtonFlag(button);
    f.mypaintMouseUp(button, keys | *held, x, y);
    return TScriptResult{};
  }));
}

// The range frame's handles and the floating range, dragged as the window
// drags them.
void AddRangeDrags(TScriptObject& app, TKromaF& f) {
  app.Members.push_back(Method("rangeFrame", {"phase", "x", "y"}, 1, [&f](const TScriptCall& c) {
    const std::string phase = c.String(0);
    // Missing coordinates default to 0.
    const int x = c.Has(1) ? c.Int(1) : 0, y = c.Has(2) ? c.Int(2) : 0;
    if (phase == "down") {
      SelectorMouseDown(f, x, y);
    } else if (phase == "move" || phase == "up") {
      // As in the window: without a press on the frame a move does nothing.
      if (!f.selector.Dragging) return TScriptResult{};
      if (phase == "move")
        SelectorMouseMove(f, x, y);
      else
        SelectorMouseUp(f);
    } else {
      throw TCallError("unknown phase \"" + phase + "\": \"down\", \"move\" or \"up\"");
    }
    // Reached after a press, or after a move or release during a drag. An unknown phase throws
    // before this.
    f.FlushChanges();
    return TScriptResult{};
  }));
  app.Members.push_back(Method("floatingRange", {"x", "y"}, 2, [&f](const TScriptCall& c) {
    // The range must be visible to be moved.
    if (!f.FloatImage1.Visible) throw Error("there is no floating range to move");
    MoveFloatingRange(f, c.Int(0), c.Int(1));
    f.FlushChanges();
    return TScriptResult{};
  }));
}

// The drag resize in the box around the image.
void AddScrollBox(TScriptObject& app, TKromaF& f) {
  app.Members.push_back(Method("scrollBox", {"phase", "x", "y", "mods"}, 1, [&f](const TScriptCall& c) {
    const std::string phase = c.String(0);
    const int x = c.Has(1) ? c.Int(1) : 0, y = c.Has(2) ? c.Int(2) : 0;
    const TShiftState keys = KeysArg(c, 3);
    // ssLeft is always added, so the box sees a left-button drag whatever mods are given. Unlike
    // rangeFrame, no FlushChanges follows.
    if (phase == "down")
      f.ScrollBox1MouseDown(keys | ssLeft);
    else if (phase == "move")
      f.ScrollBox1MouseMove(keys | ssLeft, x, y);
    else if (phase == "up")
      f.ScrollBox1MouseUp();
    else
      throw TCallError("unknown phase \"" + phase + "\": \"down\", \"move\" or \"up\"");
    return TScriptResult{};
  }));
}

void AddPromptsAndPixels(TScriptObject& app, TScriptEnvironment& env) {
  TKromaF& f = env.Editor;
  TQueuedPrompts& prompts = env.Prompts;
  // Variadic: Strings(0) takes every text from the first argument on and queues each in order.
  // Like cancel, this goes straight to the prompt queue, not through OnEditor.
  app.Members.push_back({.Name = "answer",
                         .Kind = TMemberKind::Method,
                         .Params = {"text"},
                         .Required = 1,
                         .Variadic = true,
                         .Call = [&prompts](const TScriptCall& c) {
                           for (std::string& text : c.Strings(0)) prompts.Answer(std::move(text));
                           return TScriptResult{};
                         }});
  // A cancel for the next prompt, as the user's Cancel (a recording writes
  // one for a box the user cancelled).
  app.Members.push_back({.Name = "cancel", .Kind = TMemberKind::Method, .Call = [&prompts](const TScriptCall&) {
                           prompts.AnswerCancel();
                           return TScriptResult{};
                         }});
  app.Members.push_back(Method("tick", {"ms"}, 1, [&env](const TScriptCall& c) {
    // Only a batch run provides env.Tick.
    if (!env.Tick) throw TCallError("app.tick moves the clock of a batch run; the window's clock is real");
    const int ms = c.Int(0);
    // Negative values are rejected before the cast to unsigned.
    if (ms < 0) throw TCallError("the clock does not go back: " + std::to_string(ms) + " ms");
    env.Tick(static_cast<std::uint32_t>(ms));
    return TScriptResult{};
  }));
  app.Members.push_back(Method("messages", {}, 0, [&prompts](const TScriptCall&) {
    return TScriptResult::ArrayOf(TextItems(prompts.TakeMessages()));
  }));
  app.Members.push_back(Method("pixel", {"x", "y"}, 2, [&f](const TScriptCall& c) {
    TColor color = f.Image().GetPixel(c.Int(0), c.Int(1));
    // clNone gives an empty string, any other colour gives "#RRGGBB".
    return TScriptResult::Of(Variant(color == clNone ? std::string() : HashColor(color)));
  }));
  app.Members.push_back(
      {.Name = "range",
       .Kind = TMemberKind::ReadWrite,
       .Call = OnEditor([&f](const TScriptCall&) {
         const TRect& r = f.FRangeRect;
         return TScriptResult::ArrayOf({r.Left, r.Top, r.Right, r.Bottom});
       }),
       .Put = OnEditorPut([&f](const TScriptCall& c) {
         if (!c.Args[0].IsArray || c.Args[0].Items.size() != 4)
           throw Error("the range is an array of four numbers: [left, top, right, bottom]");
         int v[4];
         // Each item's error is prefixed with its 0-based index, e.g. "range item 2: ...".
         // FRangeRect is set only after all four convert, and the order of the sides is not
         // checked.
         for (std::size_t i = 0; i < 4; ++i) {
           try {
             v[i] = ScriptInt(c.Args[0].Items[i]);
           } catch (const Error& e) {
             throw Error("range item " + std::to_string(i) + ": " + e.what());
           }
         }
         f.FRangeRect = {v[0], v[1], v[2], v[3]};
       })});
}

}  // namespace

TScriptObject MakeAppObject(TScriptEnvironment& env) {
  // Members are pushed in the order of these calls.
  TScriptObject app{"app", false, {}};
  AddFiles(app, env);
  AddCommands(app, env.Editor);
  AddWindows(app, env.Editor);
  AddSettings(app, env.Editor);
  AddMouse(app, env.Editor);
  AddScrollBox(app, env.Editor);
  AddRangeDrags(app, env.Editor);
  AddPromptsAndPixels(app, env);
  return app;
}

}  // namespace kroma
