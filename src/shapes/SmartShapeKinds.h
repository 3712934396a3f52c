/*
 * Declares the shape kinds, gradient directions and mouse modes with their counts, and the
 * conversions between values and names. Each count sizes its name table, so it must equal its
 * enumeration's length.
 */
#pragma once
// The smart shape's enumerations and their names, which menus show and
// scripts use ("kstCircle", "kgdNWSE", "mmMoveObject").
#include <optional>
#include <string>
#include <string_view>

namespace kroma {

// Enumerator order is the index into the kind name table. kstUser is last and is the only kind
// drawn from the user's vertices.
enum class TkelShapeType {
  kstRectangle, kstSquare, kstRoundRect, kstRoundSquare, kstEllipse, kstCircle, kstValve, kstValveUp, kstHouse,
  kstTriangleRight, kstTriangleUp, kstTriangleLeft, kstTriangleDown, kstArrowRight, kstArrowUp, kstArrowLeft,
  kstArrowDown, kstArrowUpDown, kstArrowLeftRight, kstDiamond, kstOctagon, kstHexagon, kstHexagonFlat, kstUBarUp,
  kstUBarLeft, kstUBarDown, kstUBarRight, kstChairLeft, kstChairRight, kstBowlLeft, kstBowlRight, kstBowlDown,
  kstBowlUp, kstIBar, kstHBar, kst4Point, kstWaggle, kstCloudLeft, kstCloudRight, kstDoubleOval, kstDoubleOvalV,
  kstTorus, kstFrame, kstFrameNarrow, kstLBarUpLeft, kstLBarUpRight, kstLBarLeft, kstLBarRight, kst2HoleHoriz,
  kst2HoleVert, kstCubeUpRight, kstCubeUpLeft, kstCubeDownRight, kstCubeDownLeft, kstCubeHalf, kstRoofRight,
  kstRoofLeft, kstRoofFront, kstRoofBack, kstPyramid, kstMoret, kstZ, kstN, kstMatta, kstPistacheTop,
  kstPistacheBottom, kstPistacheLeft, kstPistacheRight, kst1Hole, kst1HoleBig, kstflower, kstFatArrowUp,
  kstFatArrowLeft, kstFatArrowDown, kstFatArrowRight, kstUser,
};
// 76 counts the 75 built-in kinds plus kstUser.
inline constexpr int kShapeTypeCount = 76;

// This order is also the index into the direction names, and Paint's switch covers every value.
enum class TkelFillDirection {
  kgdUp, kgdDown, kgdLeft, kgdRight, kgdRectOut, kgdRectIn, kgdHorizCenter, kgdVertCenter, kgdCircOut, kgdCircIn,
  kgdNWSE, kgdNESW, kgdSENW, kgdSWNE, kgdUright, kgdULeft, kgdUUp, kgdUDown, kgdRCMix, kgdRCModulo, kgdQuatro,
  kgdDuo, kgdLNE, kgdLNW, kgdUpDown, kgdLeftRight,
};
inline constexpr int kFillDirectionCount = 26;

// TSmartShape starts in mmfixed.
enum class TShapeMouseMode { mmfixed, mmMoveObject, mmSizeObject, mmMoveText, mmRotateText };
inline constexpr int kShapeMouseModeCount = 5;

std::string_view ShapeTypeName(TkelShapeType t);
std::string_view FillDirectionName(TkelFillDirection d);
std::string_view ShapeMouseModeName(TShapeMouseMode m);
// By exact name; nothing for an unknown one.
std::optional<TkelShapeType> ShapeTypeByName(std::string_view name);
std::optional<TkelFillDirection> FillDirectionByName(std::string_view name);
std::optional<TShapeMouseMode> ShapeMouseModeByName(std::string_view name);

}  // namespace kroma
