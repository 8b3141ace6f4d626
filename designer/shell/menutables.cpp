/*
 * Builds the static tables that the main window turns into menu bars, the designer popup menu and
 * toolbars. Each table is a list of command numbers, and kSeparator, which is zero, marks a
 * separator. The three menu bars are built on the first call to MenuBarTable and kept in function
 * statics, so every later call returns a reference to the same vectors. The two project bars
 * differ only in the View, Edit and Insert lists, which ProjectMenus extends for designer windows.
 * AddableKinds fills both the Insert menu and the Objects toolbar, so both list the same kinds in
 * the same order.
 */
#include "menutables.h"

#include <algorithm>
#include <array>

#include "designer/addablekinds.h"
#include "designer/commandids.h"

namespace kib {

namespace {

using namespace cmd;
// A short alias, so that the tables below read as rows of commands and separators.
constexpr int S = kSeparator;

std::vector<MenuPopup> ProjectMenus(bool designer)
{
    std::vector<int> view{ViewToolbar, ViewStatusBar, ViewProperties};
    std::vector<int> edit{EditUndo, EditRedo, S, EditCut, EditCopy, EditPaste, Delete, S, Duplicate, S, ImportImage};
    std::vector<int> insert{InsertForm};
    // Only designer windows get the extra items. With designer false, for the Application
    // Properties bar, the three lists keep just the entries above.
    if (designer) {
        view.insert(view.end(), {S, PalmScreenOn, PalmGridOn, LockControls, SnapToGrid, S, ZoomIn, ZoomOut,
                                 ZoomActualSize, ZoomFit});
        // Puts Select All and a separator just before Duplicate, so Edit reads Paste, Delete, S,
        // EditSelectAll, S, Duplicate, S, ImportImage. If Duplicate left the list above, find
        // would return end() and the pair would land at the end.
        edit.insert(std::ranges::find(edit, Duplicate), {EditSelectAll, S});
        // Every kind of object, so that the keyboard reaches the add commands too.
        insert.push_back(S);
        for (const AddableKind& kind : AddableKinds())
            insert.push_back(kind.command);
        insert.insert(insert.end(), {S, ImportImage});
    }
    return {
        {"&File",
         {FileNew, FileOpen, FileClose, FileSave, FileSaveAs, S, FilePrint, FilePrintPreview, FilePrintSetup, S,
          GeneratePalm, GeneratePocketPc, GenerateWeb, S, FileMruFirst, S, AppExit}},
        {"&Edit", edit},
        {"&View", view},
        {"Insert", insert},
        {"&Window", {WindowCascade, WindowTile, WindowArrange}},
        {"&Help", {AppAbout, UsingTesselvane}},
    };
}

} // namespace

const std::vector<MenuPopup>& MenuBarTable(MenuBarId id)
{
    static const std::vector<MenuPopup> noProject{
        {"&File", {FileNew, FileOpen, S, FilePrintSetup, S, FileMruFirst, S, AppExit}},
        {"&View", {ViewToolbar, ViewStatusBar}},
        {"&Help", {AppAbout, UsingTesselvane}},
    };
    // Each static is built on first use and lives for the rest of the program, so callers may keep
    // the returned reference.
    static const std::vector<MenuPopup> designer = ProjectMenus(true);
    static const std::vector<MenuPopup> properties = ProjectMenus(false);
    switch (id) {
    case MenuBarId::NoProject: return noProject;
    case MenuBarId::Designer: return designer;
    case MenuBarId::Properties: return properties;
    }
    // Reached only with a value outside the three enumerators, which falls back to the no-project
    // bar.
    return noProject;
}

std::span<const PopupItem> DesignerPopupTable()
{
    // Separators pair kSeparator with an empty text. The returned span points into this static
    // array, so it stays valid for the whole run.
    static constexpr std::array items = std::to_array<PopupItem>({
        {EditCut, "Cu&t\tCtrl+X"},
        {Delete, "Delete"},
        {EditCopy, "Copy"},
        {EditPaste, "Paste"},
        {S, ""},
        {Duplicate, "Duplicate"},
        {S, ""},
        {ImportImage, "Import Image"},
    });
    return items;
}

namespace {

// The Objects toolbar: a button for every kind of object, then the project's own commands.
std::vector<int> ObjectsToolbar()
{
    std::vector<int> buttons;
    // The kinds come in the same order as in the Insert menu, so a button and its menu item carry
    // the same command.
    for (const AddableKind& kind : AddableKinds())
        buttons.push_back(kind.command);
    buttons.insert(buttons.end(),
                   {S, EditApplicationProperties, EditFormProperties, InsertForm, S, GeneratePalm, GeneratePocketPc});
    return buttons;
}

} // namespace

const std::vector<ToolbarTable>& ToolbarTables()
{
    // Built once, so the Objects row holds the kinds that AddableKinds lists at the first call.
    static const std::vector<ToolbarTable> toolbars{
        {ToolbarId::Standard, "Standard", {FileNew, FileOpen, FileSave, S, EditCut, EditCopy, EditPaste, S, FilePrint, AppAbout}},
        {ToolbarId::Objects, "Objects", ObjectsToolbar()},
        {ToolbarId::Align,
         "Align",
         {AlignLeft, AlignRight, AlignHorizontalCenters, SpaceVertically, AlignTop, AlignBottom, AlignVerticalCenters,
          SpaceHorizontally}},
        {ToolbarId::IconTools, "Icon Tools", {IconPencil, IconRectangle, IconCircle, IconLine, IconCenteredRectangle}},
    };
    return toolbars;
}

} // namespace kib
