#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

#include "designer/document/kibdoc.h"
#include "designer/objects/objecttable.h"
#include "designer/objects/properties/objectpropertieseditor.h"
#include "fakedialogcontrols.h"
#include "framework/messagerecorder.h"

// A kind's object in a form of a project, edited through a fake dialog of its template:
// the dialog is open once the fixture is made, as double-clicking leaves it.
template <class Kind>
class KindDialog {
public:
    // The project has the forms named in `forms`, each in the next slot; the object lives
    // in the first form.
    explicit KindDialog(std::initializer_list<const char*> forms = {"Main"})
    {
        for (const char* name : forms)
            document.Data().forms[static_cast<std::size_t>(*document.InsertForm())].name = name;
        auto made = std::make_unique<Kind>();
        made->Init({30, 40, 100, 55}, {}, 0, &table);
        object = made.get();
        table.Insert(std::move(made));
    }

    // Opens the dialog on the object as it stands.
    FakeDialogControls& Open()
    {
        editor = std::make_unique<kib::ObjectPropertiesEditor>(*object);
        controls = std::make_unique<FakeDialogControls>(object->PropertiesTemplate());
        editor->Open(*controls);
        return *controls;
    }
    // What the user does to a control, passed on as the dialog passes it.
    void Click(kib::ControlId control) { editor->Command(*controls, kib::DialogNotification::Clicked, control); }
    void Choose(kib::ControlId list, int entry)
    {
        controls->Select(list, entry);
        editor->Command(*controls, kib::DialogNotification::SelectionChanged, list);
    }
    void Check(kib::ControlId box, bool checked)
    {
        controls->SetChecked(box, checked);
        Click(box);
    }
    bool Ok() { return editor->Accept(*controls); }
    // OK without changes, then the dialog opened again.
    FakeDialogControls& Reopen()
    {
        EXPECT_TRUE(Ok());
        return Open();
    }
    QStringList Messages() { return messages->texts(); }

    framework::ScopedMessageRecorder messages;
    kib::CKibDoc document;
    kib::ObjectTable table{&document, 0};
    Kind* object = nullptr;
    std::unique_ptr<kib::ObjectPropertiesEditor> editor;
    std::unique_ptr<FakeDialogControls> controls;
};
