/*
 * Holds the designer's command table, with each command's number, menu text, status prompt and
 * checkable flag, and two accelerator tables of key texts. CommandTable adds one entry per addable
 * object kind to the fixed entries, once, and returns the result; FindCommand searches that list.
 * The key text after a tab in a menu text is only shown: the shortcuts come from the accelerator
 * tables.
 */
#include "commandtable.h"

#include <array>
#include <vector>

#include "designer/addablekinds.h"
#include "designer/commandids.h"

namespace kib {

namespace {

using namespace cmd;

// The recent-file entries take consecutive numbers from FileMruFirst and share one text.
constexpr std::array kCommands = std::to_array<CommandInfo>({
    // File
    {FileNew, "&New\tCtrl+N", "Create a new project"},
    {FileOpen, "&Open...\tCtrl+O", "Open an existing project"},
    {FileClose, "&Close", "Close the active project"},
    {FileSave, "&Save\tCtrl+S", "Save the active project"},
    {FileSaveAs, "Save &As...", "Save the active project under a new name"},
    {FilePrintSetup, "P&rint Setup...", "Change the printer and printing options"},
    {FilePrint, "&Print...\tCtrl+P", "Print the active window"},
    {FilePrintPreview, "Print Pre&view", "Show the pages as they will be printed"},
    {FileMruFirst, "Recent File", "Open this project"},
    {FileMruFirst + 1, "Recent File", "Open this project"},
    {FileMruFirst + 2, "Recent File", "Open this project"},
    {FileMruFirst + 3, "Recent File", "Open this project"},
    {AppExit, "E&xit", "Quit the designer; asks to save changed projects"},
    {GeneratePalm, "Generate Palm Application...", "Generate the Palm OS application of this project"},
    {GeneratePocketPc, "Generate Pocket PC Application...", "Generate the Pocket PC application of this project"},
    {GenerateWeb, "Generate &Web Application...", "Generate the browser application of this project"},
    // Edit
    {EditUndo, "&Undo\tCtrl+Z", "Undo the last change"},
    {EditRedo, "&Redo\tCtrl+Y", "Make the last undone change again"},
    {EditSelectAll, "Select &All\tCtrl+A", "Select every object of the form"},
    {EditCut, "Cu&t\tCtrl+X", "Cut the selected objects to the clipboard"},
    {EditCopy, "&Copy\tCtrl+C", "Copy the selected objects to the clipboard"},
    {EditPaste, "&Paste\tCtrl+V", "Paste objects or a picture from the clipboard"},
    {EditClear, "Clear", "Erase the selection"},
    {Delete, "Delete", "Delete the selection"},
    {Duplicate, "Duplicate", "Duplicate the selected objects"},
    {ImportImage, "Import Image", "Import Image"},
    // View
    {ViewToolbar, "&Toolbar", "Show or hide the toolbars", true},
    {ViewStatusBar, "&Status Bar", "Show or hide the status bar", true},
    {ViewProperties, "&Properties\tF4", "Show or hide the properties of the selected objects", true},
    {PalmScreenOn, "PalmScreen On", "Show or hide the Palm screen", true},
    {PalmGridOn, "Palm &Grid On", "Show or hide the grid on the Palm screen", true},
    {LockControls, "&Lock Controls", "Keep the mouse from moving or resizing objects", true},
    {ZoomIn, "Zoom &In\tCtrl++", "Show the form larger"},
    {ZoomOut, "Zoom &Out\tCtrl+-", "Show the form smaller"},
    {ZoomActualSize, "&Actual Size\tCtrl+0", "Show the form at one screen pixel per Palm pixel"},
    {ZoomFit, "&Fit", "Show the form as large as the window allows"},
    {SnapToGrid, "S&nap to Grid", "Let moved and resized edges jump to the grid dots", true},
    // Insert and project
    {InsertForm, "Form", "Insert Form Into Project"},
    {EditApplicationProperties, "Edit Application Properties", "Edit Application Properties"},
    {EditFormProperties, "Edit Form Properties", "Edit Form Properties"},
    // Window
    {WindowCascade, "&Cascade", "Arrange the windows so that they overlap"},
    {WindowTile, "&Tile", "Arrange the windows side by side"},
    {WindowArrange, "&Arrange Icons", "Arrange the minimized windows along the bottom"},
    // Help
    {AppAbout, "&About Tesselvane...", "Show the program's version"},
    {UsingTesselvane, "Using Tesselvane", "Display Help Documentation"},
    {TipOfTheDay, "Ti&p of the Day...", "Displays a Tip of the Day."},
    // Align and space
    {AlignLeft, "Align Objects Left Edges", "Align Objects Left Edges"},
    {AlignRight, "Align Objects Right Edges", "Align Objects Right Edges"},
    {AlignTop, "Align Objects Top Edges", "Align Objects Top Edges"},
    {AlignBottom, "Align Object's Bottom Edges", "Align Object's Bottom Edges"},
    {AlignHorizontalCenters, "Align Objects Horizontaly at Centers", "Align Objects Horizontaly at Centers"},
    {AlignVerticalCenters, "Align Objects at Vertical Centerpoint", "Align Objects at Vertical Centerpoint"},
    {SpaceHorizontally, "Evenly Space Objects Horizontaly", "Evenly Space Objects Horizontaly"},
    {SpaceVertically, "Evenly Space Objects Verticaly", "Evenly Space Objects Verticaly"},
    // Icon editor tools; the prompts end with a blank as the designer always showed them.
    {IconPencil, "Pencil", "ICON Pencil Drawing Tool "},
    {IconRectangle, "Rectangle", "ICON Rectangle Tool "},
    {IconCircle, "Circle", "ICON Circle Drawing Tool "},
    {IconLine, "Line", "ICON Line Drawing Tool "},
    {IconCenteredRectangle, "Centered Rectangle", "ICON Centered Rectangle Tool "},
});

// A command may be listed several times and gets each key; EditCopy has Ctrl+C and Ctrl+Ins,
// EditRedo has Ctrl+Y and Ctrl+Shift+Z.
constexpr std::array kMainAccelerators = std::to_array<Accelerator>({
    {EditCopy, "Ctrl+C"},
    {FileNew, "Ctrl+N"},
    {FileOpen, "Ctrl+O"},
    {FilePrint, "Ctrl+P"},
    {FileSave, "Ctrl+S"},
    {EditPaste, "Ctrl+V"},
    {EditUndo, "Alt+Backspace"},
    {Delete, "Del"},
    {EditClear, "Ctrl+Del"},
    {EditCut, "Shift+Del"},
    {EditCopy, "Ctrl+Ins"},
    {EditPaste, "Shift+Ins"},
    {EditCut, "Ctrl+X"},
    {EditUndo, "Ctrl+Z"},
    {EditRedo, "Ctrl+Y"},
    {EditRedo, "Ctrl+Shift+Z"},
    {AppExit, "Ctrl+Q"},
    {ViewProperties, "F4"},
});

// Keys for the form designer's commands, added after the main ones; ZoomIn also takes Ctrl+= so it
// works without Shift where + is the shifted = key.
constexpr std::array kDesignerAccelerators = std::to_array<Accelerator>({
    {PalmGridOn, "Ctrl+G"},
    {LockControls, "Ctrl+L"},
    {EditSelectAll, "Ctrl+A"},
    {ZoomIn, "Ctrl++"},
    {ZoomIn, "Ctrl+="},
    {ZoomOut, "Ctrl+-"},
    {ZoomActualSize, "Ctrl+0"},
});

} // namespace

std::span<const CommandInfo> CommandTable()
{
    // The add commands show the texts of their kinds' rows.
    static const std::vector<CommandInfo> commands = [] {
        std::vector<CommandInfo> all(kCommands.begin(), kCommands.end());
        for (const AddableKind& kind : AddableKinds())
            all.push_back({kind.command, kind.text, kind.text});
        return all;
    }();
    // The span refers to the static list, which lives until the program ends, so pointers from
    // FindCommand stay valid.
    return commands;
}

const CommandInfo* FindCommand(int id)
{
    // A linear search that returns the first entry with the number, or null when none has it.
    for (const CommandInfo& info : CommandTable())
        if (info.id == id)
            return &info;
    return nullptr;
}

// Both spans refer to constant arrays, in the order listed.
std::span<const Accelerator> MainAccelerators() { return kMainAccelerators; }
std::span<const Accelerator> DesignerAccelerators() { return kDesignerAccelerators; }

} // namespace kib
