/*
 * Gives each designer command a fixed integer, grouped by menu. The values fall in separate
 * ranges: file, edit, window and about commands lie between 57600 and 57665, the toolbar and
 * status bar toggles are 59392 and 59393, the designer's own commands lie between 32774 and 32855,
 * and the tip of the day is 104. Every number here differs from every other, so one value names
 * one command wherever it arrives.
 */
#pragma once

// The designer's command numbers: menus, toolbars, accelerators and the popup menu carry
// them, and views and the document handle them.
namespace kib::cmd {

// File
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
// A recent-file command minus FileMruFirst gives its entry, 0 to 3: 57618 is the third entry.
inline constexpr int FileMruFirst = 57616; // the four recent files are 57616 to 57619
inline constexpr int AppExit = 57665;
inline constexpr int GeneratePalm = 32800;
inline constexpr int GeneratePocketPc = 32814;
inline constexpr int GenerateWeb = 32840;

// Edit
inline constexpr int EditClear = 57632;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditSelectAll = 57642;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int Delete = 32792;
inline constexpr int Duplicate = 32801;
inline constexpr int ImportImage = 32811;

// View
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int PalmScreenOn = 32815;
inline constexpr int PalmGridOn = 32816;
inline constexpr int LockControls = 32820;
inline constexpr int ZoomIn = 32850;
inline constexpr int ZoomOut = 32851;
inline constexpr int ZoomActualSize = 32852;
inline constexpr int ZoomFit = 32853;
inline constexpr int SnapToGrid = 32854;
inline constexpr int ViewProperties = 32855;

// Window
inline constexpr int WindowArrange = 57649;
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowTile = 57651;

// Help
inline constexpr int AppAbout = 57664;
inline constexpr int UsingTesselvane = 32810;
inline constexpr int TipOfTheDay = 104;

// Project
inline constexpr int EditApplicationProperties = 32794;
inline constexpr int EditFormProperties = 32795;
inline constexpr int InsertForm = 32797;

// Adding objects
inline constexpr int AddLabel = 32776;
inline constexpr int AddField = 32777;
inline constexpr int AddPushButton = 32778;
inline constexpr int AddRadioButton = 32779;
inline constexpr int AddCheckBox = 32780;
inline constexpr int AddPopupList = 32781;
// The add commands are not one run: after AddPopupList (32781) the next ones are 32802, 32807 and
// 32813, so code must look them up by value, not count from AddLabel.
inline constexpr int AddTable = 32802;
inline constexpr int AddDigitalInk = 32807;
inline constexpr int AddGraffitiIndicator = 32813;

// Align and space
inline constexpr int AlignLeft = 32782;
inline constexpr int AlignRight = 32784;
inline constexpr int AlignHorizontalCenters = 32785;
inline constexpr int SpaceVertically = 32786;
inline constexpr int AlignTop = 32787;
inline constexpr int AlignBottom = 32788;
inline constexpr int AlignVerticalCenters = 32789;
inline constexpr int SpaceHorizontally = 32791;

// Icon editor tools
inline constexpr int IconPencil = 32774;
inline constexpr int IconRectangle = 32775;
inline constexpr int IconCircle = 32817;
inline constexpr int IconLine = 32818;
inline constexpr int IconCenteredRectangle = 32819;

} // namespace kib::cmd
