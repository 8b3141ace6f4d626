/*
 * Wraps the in-memory dialog controls so that every override first checks that the control id is
 * among those the template number declares. The list accessors that take an index also check the
 * index against the list's current count, and then each call goes on to the base. A failed check
 * is recorded with ADD_FAILURE, which marks the test failed without stopping the call. SetFocus is
 * the exception: it stores the control in the public focus field instead of passing it on, so
 * tests can read where the logic put focus.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "designer/objects/properties/buttontemplate.h"
#include "designer/objects/properties/controltemplate.h"
#include "designer/objects/properties/dialogcontrols.h"
#include "designer/objects/properties/dialogtemplate.h"
#include "designer/objects/properties/memorydialogcontrols.h"
#include "designer/objects/properties/fieldtemplate.h"
#include "designer/objects/properties/popuplisttemplate.h"
#include "designer/objects/properties/sharedcontrol.h"
#include "designer/objects/properties/tabletemplate.h"

// Dialog controls without widgets, as the property editor keeps them, that also check every
// control asked for: a control the template does not declare is a mistake in the logic that
// asks for it, and fails the test. Lists start with the fixed entries of the template.
class FakeDialogControls : public kib::MemoryDialogControls {
public:
    using Base = kib::MemoryDialogControls;

    // The declared ids are fetched once from the template number. The number itself is kept only
    // for failure messages.
    explicit FakeDialogControls(int templateNumber)
        : Base(templateNumber), templateNumber_(templateNumber),
          declared_(kib::DialogTemplate::DeclaredControls(templateNumber))
    {
    }

    std::string Text(kib::ControlId control) const override
    {
        Declared(control);
        return Base::Text(control);
    }
    void SetText(kib::ControlId control, const std::string& text) override
    {
        Declared(control);
        Base::SetText(control, text);
    }
    bool IsChecked(kib::ControlId control) const override
    {
        Declared(control);
        return Base::IsChecked(control);
    }
    void SetChecked(kib::ControlId control, bool checked) override
    {
        Declared(control);
        Base::SetChecked(control, checked);
    }
    void Enable(kib::ControlId control, bool enabled) override
    {
        Declared(control);
        Base::Enable(control, enabled);
    }
    void SetFocus(kib::ControlId control) override
    {
        Declared(control);
        focus = control;
    }
    void AddListItem(kib::ControlId control, const std::string& item) override
    {
        Declared(control);
        Base::AddListItem(control, item);
    }
    void RemoveListItem(kib::ControlId control, int index) override
    {
        InRange(control, index);
        Base::RemoveListItem(control, index);
    }
    int ListCount(kib::ControlId control) const override
    {
        Declared(control);
        return Base::ListCount(control);
    }
    std::string ListItem(kib::ControlId control, int index) const override
    {
        InRange(control, index);
        return Base::ListItem(control, index);
    }
    int Selection(kib::ControlId control) const override
    {
        Declared(control);
        return Base::Selection(control);
    }
    void Select(kib::ControlId control, int index) override
    {
        Declared(control);
        Base::Select(control, index);
    }

    // Readers for tests that are not part of the base interface. They apply the same declaration
    // check before reading the base state.
    bool Enabled(kib::ControlId control) const
    {
        Declared(control);
        return IsEnabled(control);
    }
    const std::vector<std::string>& Items(kib::ControlId control) const
    {
        Declared(control);
        return Base::Items(control);
    }

    // The last control passed to SetFocus; the base focus handling is bypassed.
    kib::ControlId focus;

private:
    // A linear search over the declared ids. A miss adds a non-fatal failure naming the template
    // and the control number, and the caller still continues to the base.
    void Declared(kib::ControlId control) const
    {
        if (std::find(declared_.begin(), declared_.end(), control) == declared_.end())
            ADD_FAILURE() << "template " << templateNumber_ << " declares no control " << control.Number();
    }
    // The logic asks only for entries a list holds.
    void InRange(kib::ControlId control, int index) const
    {
        Declared(control);
        // The count is read through Base rather than the overriding ListCount, so the declaration
        // check does not run a second time. For a list of 3 entries, indices 0 to 2 pass, while -1
        // and 3 fail.
        if (index < 0 || index >= Base::ListCount(control))
            ADD_FAILURE() << "control " << control.Number() << " holds no entry " << index;
    }

    int templateNumber_;
    std::vector<kib::ControlId> declared_;
};
