/*
 * Maps each value of the three enumerations to its name and back. Each table lists names in
 * enumerator order. A value's name is the entry at its underlying number, and a name's value is
 * the index where it is found, so a new enumerator needs its name at the same position.
 */
#include "shapes/SmartShapeKinds.h"

#include <array>

namespace kroma {
namespace {

constexpr std::array<std::string_view, kShapeTypeCount> kShapeNames = {
    "kstRectangle", "kstSquare", "kstRoundRect", "kstRoundSquare", "kstEllipse", "kstCircle", "kstValve",
    "kstValveUp", "kstHouse", "kstTriangleRight", "kstTriangleUp", "kstTriangleLeft", "kstTriangleDown",
    "kstArrowRight", "kstArrowUp", "kstArrowLeft", "kstArrowDown", "kstArrowUpDown", "kstArrowLeftRight",
    "kstDiamond", "kstOctagon", "kstHexagon", "kstHexagonFlat", "kstUBarUp", "kstUBarLeft", "kstUBarDown",
    "kstUBarRight", "kstChairLeft", "kstChairRight", "kstBowlLeft", "kstBowlRight", "kstBowlDown", "kstBowlUp",
    "kstIBar", "kstHBar", "kst4Point", "kstWaggle", "kstCloudLeft", "kstCloudRight", "kstDoubleOval",
    "kstDoubleOvalV", "kstTorus", "kstFrame", "kstFrameNarrow", "kstLBarUpLeft", "kstLBarUpRight", "kstLBarLeft",
    "kstLBarRight", "kst2HoleHoriz", "kst2HoleVert", "kstCubeUpRight", "kstCubeUpLeft", "kstCubeDownRight",
    "kstCubeDownLeft", "kstCubeHalf", "kstRoofRight", "kstRoofLeft", "kstRoofFront", "kstRoofBack", "kstPyramid",
    "kstMoret", "kstZ", "kstN", "kstMatta", "kstPistacheTop", "kstPistacheBottom", "kstPistacheLeft",
    "kstPistacheRight", "kst1Hole", "kst1HoleBig", "kstflower", "kstFatArrowUp", "kstFatArrowLeft",
    "kstFatArrowDown", "kstFatArrowRight", "kstUser",
};

constexpr std::array<std::string_view, kFillDirectionCount> kDirectionNames = {
    "kgdUp",      "kgdDown",     "kgdLeft",  "kgdRight",  "kgdRectOut", "kgdRectIn", "kgdHorizCenter",
    "kgdVertCenter", "kgdCircOut", "kgdCircIn", "kgdNWSE",  "kgdNESW",    "kgdSENW",   "kgdSWNE",
    "kgdUright",  "kgdULeft",    "kgdUUp",   "kgdUDown",  "kgdRCMix",   "kgdRCModulo", "kgdQuatro",
    "kgdDuo",     "kgdLNE",      "kgdLNW",   "kgdUpDown", "kgdLeftRight",
};

constexpr std::array<std::string_view, kShapeMouseModeCount> kModeNames = {
    "mmfixed", "mmMoveObject", "mmSizeObject", "mmMoveText", "mmRotateText",
};

// The search is linear, exact and case-sensitive: "kstcircle" finds nothing, and "kstflower"
// matches only in the lower case shown.
template <typename Enum, std::size_t N>
std::optional<Enum> ByName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<Enum>(i);
  return std::nullopt;
}

}  // namespace

// There is no range check, so the argument must be one of the enumerators.
std::string_view ShapeTypeName(TkelShapeType t) { return kShapeNames[static_cast<std::size_t>(t)]; }
std::string_view FillDirectionName(TkelFillDirection d) { return kDirectionNames[static_cast<std::size_t>(d)]; }
std::string_view ShapeMouseModeName(TShapeMouseMode m) { return kModeNames[static_cast<std::size_t>(m)]; }

std::optional<TkelShapeType> ShapeTypeByName(std::string_view name) {
  return ByName<TkelShapeType>(kShapeNames, name);
}
std::optional<TkelFillDirection> FillDirectionByName(std::string_view name) {
  return ByName<TkelFillDirection>(kDirectionNames, name);
}
std::optional<TShapeMouseMode> ShapeMouseModeByName(std::string_view name) {
  return ByName<TShapeMouseMode>(kModeNames, name);
}

}  // namespace kroma
