// Random sequences of what a user does in a generated application (type, tick, pick a date,
// press any button, start the program again), over four forms: two sharing a database, one
// with its own, one without records. After every step the store, the form on show and its
// controls are compared with a small model of what they must be. A failing sequence is
// shrunk to the fewest steps that still fail and printed.
//
// TESSELVANE_MODEL_SEQUENCES sets how many sequences run (20 by default; a few hundred take a
// minute or two), TESSELVANE_MODEL_SEED where their random numbers start.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include <optional>
#include <random>

#include "framework/messagerecorder.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

using namespace testsupport::sharing;

namespace {

const tesr::ResourceDefinition& definition()
{
    static const tesr::ResourceDefinition parsed = testsupport::ParseDefinition(DefinitionFile());
    return parsed;
}

const QString kWords[] = {"", "Ann", "Bob", "12"};
const tesr::SystemTime kTimes[] = {
    {},
    tesr::SystemTime::FromDateTime(QDateTime(QDate(2024, 2, 29), QTime(0, 0))),
    tesr::SystemTime::FromDateTime(QDateTime(QDate(2025, 7, 4), QTime(10, 30))),
};
constexpr std::int32_t kFields[] = {kText, kNumber, kTick, kDate, kTime};

// A control by its offset from the form ID, as the user sees it.
QString controlName(std::int32_t offset)
{
    static const std::map<std::int32_t, QString> names{
        {kText, "Text"},     {kNumber, "Number"}, {kTick, "Tick"},     {kDate, "Date"},
        {kTime, "Time"},     {kDelete, "Del"},    {kNext, "Next"},     {kPrevious, "Prev"},
        {kNew, "New"},       {kFirst, "First"},   {kLast, "Last"},     {kDuplicate, "Dup"},
        {kClear, "Clear"}};
    static const QString forms[] = {"Orders", "Details", "Places", "Menu"};
    if (offset >= kGotoWithNew)
        return "Goto " + forms[offset - kGotoWithNew] + " with a new record";
    if (offset >= kGoto)
        return "Goto " + forms[offset - kGoto];
    return names.at(offset);
}

// One thing the user does, on whichever form is on show.
struct Step {
    enum Kind { Type, Tick, Pick, Press, Restart } kind;
    std::int32_t offset = 0; // the control, from the form ID
    int value = 0;           // the word typed, the date-time picked

    QString describe() const
    {
        switch (kind) {
        case Type: return QStringLiteral("type \"%1\" into %2").arg(kWords[value], controlName(offset));
        case Tick: return QStringLiteral("tick %1").arg(controlName(offset));
        case Pick:
            return QStringLiteral("pick %1 in %2")
                .arg(kTimes[value].isSet() ? kTimes[value].toDateTime().toString(Qt::ISODate) : QStringLiteral("no date"),
                     controlName(offset));
        case Press: return QStringLiteral("press %1").arg(controlName(offset));
        case Restart: return QStringLiteral("restart");
        }
        return {};
    }
};

// What the store and the screen must hold, built from how the actions are meant to work.
class Model {
public:
    struct Record {
        int id;
        tesr::FieldValues entries;
    };

    Model() { restart(); }

    std::int32_t form = 1000;
    std::int32_t index = -1;
    int record = 0; // 0: none, a new record
    std::map<std::int32_t, QString> texts;
    std::map<std::int32_t, bool> ticks;
    std::map<std::int32_t, tesr::SystemTime> times;
    std::map<QString, std::vector<Record>> databases; // by name, once made

    static QString databaseOf(std::int32_t form)
    {
        return !KeepsRecords(form) ? QString() : form == 1200 ? QStringLiteral("ShopPLAC_SHOP") : QStringLiteral("ShopDATA_SHOP");
    }

    void apply(const Step& step)
    {
        const std::int32_t id = form + step.offset;
        switch (step.kind) {
        case Step::Type: texts[id] = kWords[step.value]; break;
        case Step::Tick: ticks[id] = !ticks[id]; break;
        case Step::Pick: times[id] = kTimes[step.value]; break;
        case Step::Press: press(step.offset); break;
        case Step::Restart: restart(); break;
        }
    }

private:
    std::vector<Record>& records() { return databases[databaseOf(form)]; }
    bool keeps() const { return KeepsRecords(form); }

    void restart()
    {
        enter(1000);
        if (!open())
            show();
    }

    // The form on show becomes `target`, its controls as made.
    void enter(std::int32_t target)
    {
        form = target;
        texts.clear();
        ticks.clear();
        times.clear();
        texts[form + kText] = form == 1300 ? QStringLiteral("start") : QString();
    }

    // True when the database was made now.
    bool open()
    {
        if (!databases.contains(databaseOf(form))) {
            records();
            moveTo(-1);
            return true;
        }
        moveTo(0);
        return false;
    }

    void moveTo(std::int32_t at)
    {
        index = at;
        record = at >= 0 && at < std::ssize(records()) ? records()[static_cast<std::size_t>(at)].id : 0;
    }

    void save()
    {
        if (!keeps())
            return;
        tesr::FieldValues entries;
        for (const std::int32_t offset : kFields) {
            const std::int32_t id = form + offset;
            const tesr::ControlDefinition& control = definition().Control(form, id);
            tesr::FieldValue value{control.kind, control.extra, 0, {}, {}};
            if (offset == kText || offset == kNumber) {
                value.text = texts[id];
                if (value.text.isEmpty())
                    continue;
            } else if (offset == kTick) {
                value.number = ticks[id] ? 1 : 0;
            } else {
                value.dateTime = times[id];
            }
            entries[id] = value;
        }
        auto& all = records();
        const auto found = std::find_if(all.begin(), all.end(), [&](const Record& r) { return r.id == record; });
        if (record == 0 || found == all.end()) {
            all.push_back({nextId_++, entries});
            moveTo(static_cast<std::int32_t>(all.size()) - 1);
            return;
        }
        // The other forms' entries stay.
        for (auto it = found->entries.begin(); it != found->entries.end();)
            it = it->first / 100 * 100 == form ? found->entries.erase(it) : std::next(it);
        found->entries.insert(entries.begin(), entries.end());
        moveTo(static_cast<std::int32_t>(found - all.begin()));
    }

    void clear()
    {
        for (const std::int32_t offset : kFields) {
            texts[form + offset].clear();
            ticks[form + offset] = false;
            times[form + offset] = {};
        }
    }

    void show()
    {
        if (index < 0 || records().empty())
            return;
        const tesr::FieldValues& stored = records()[static_cast<std::size_t>(index)].entries;
        for (const std::int32_t offset : kFields) {
            const std::int32_t id = form + offset;
            const auto found = stored.find(id);
            if (offset == kText || offset == kNumber)
                texts[id] = found == stored.end() ? QString() : found->second.text;
            else if (offset == kTick)
                ticks[id] = found != stored.end() && found->second.number != 0;
            else if (found != stored.end() && found->second.dateTime.isSet())
                times[id] = found->second.dateTime;
        }
    }

    bool remove()
    {
        auto& all = records();
        const auto count = static_cast<std::int32_t>(all.size());
        if (index < 0 || index >= count)
            return false;
        all.erase(all.begin() + index);
        moveTo(index > 0 ? index - 1 : count == 1 ? -1 : 0);
        return true;
    }

    void gotoForm(std::int32_t target, bool withNewRecord)
    {
        save();
        enter(target);
        if (!keeps())
            return;
        const bool made = open();
        if (withNewRecord)
            moveTo(-1);
        else if (!made)
            show();
    }

    void press(std::int32_t button)
    {
        if (button >= kGotoWithNew)
            return gotoForm(kForms[button - kGotoWithNew], true);
        if (button >= kGoto)
            return gotoForm(kForms[button - kGoto], false);
        if (button == kClear)
            return clear();
        if (!keeps())
            return; // record actions on a form without records
        switch (button) {
        case kDelete:
            if (remove()) {
                clear();
                show();
            }
            return;
        case kDuplicate:
            save();
            return moveTo(-1);
        case kNew:
            save();
            clear();
            return moveTo(-1);
        default: break;
        }
        save();
        clear();
        const std::int32_t n = static_cast<std::int32_t>(records().size());
        if (n > 0 && button == kFirst)
            moveTo(0);
        else if (n > 0 && button == kLast)
            moveTo(n - 1);
        else if (n > 0 && button == kNext && index >= 0 && index < n - 1)
            moveTo(index + 1);
        else if (n > 0 && button == kPrevious && index > 0)
            moveTo(index - 1);
        show();
    }

    int nextId_ = 1;
};

// The application itself, run step by step in a folder of its own.
class Application {
public:
    Application() { restart(); }

    void apply(const Step& step)
    {
        tesr::FormWindow& window = *session_->currentWindow();
        const std::int32_t id = window.formId() + step.offset;
        switch (step.kind) {
        case Step::Type: window.setText(id, kWords[step.value]); break;
        case Step::Tick: window.setChecked(id, !window.isChecked(id)); break;
        case Step::Pick:
            if (kTimes[step.value].isSet())
                window.setDateTime(id, kTimes[step.value]);
            else
                window.clearDateTime(id);
            break;
        case Step::Press: qobject_cast<QPushButton*>(window.control(id))->click(); break;
        case Step::Restart: restart(); break;
        }
    }

    // How the application differs from the model; empty when it does not.
    QString differences(const Model& model)
    {
        QStringList found;
        const auto differ = [&](const QString& what, const auto& is, const auto& must) {
            if (is != must)
                found << QStringLiteral("%1 is %2, must be %3").arg(what, describe(is), describe(must));
        };
        tesr::FormWindow& window = *session_->currentWindow();
        differ("the form on show", window.formId(), model.form);
        differ("the form manager's form", session_->formManager().currentFormId(), model.form);
        if (KeepsRecords(model.form))
            differ("the current index", session_->formManager().database().currentIndex(), model.index);
        for (const std::int32_t offset : kFields) {
            const std::int32_t id = model.form + offset;
            const QString field = QStringLiteral("field %1").arg(controlName(offset));
            if (offset == kText || offset == kNumber)
                differ(field, window.text(id), model.texts.contains(id) ? model.texts.at(id) : QString());
            else if (offset == kTick)
                differ(field, window.isChecked(id), model.ticks.contains(id) && model.ticks.at(id));
            else
                differ(field, window.dateTime(id), model.times.contains(id) ? model.times.at(id) : tesr::SystemTime{});
        }
        for (const auto& [name, records] : model.databases) {
            const std::vector<tesr::FieldValues> stored = storedRecords(name);
            differ(QStringLiteral("the number of records in %1").arg(name), stored.size(), records.size());
            for (std::size_t i = 0; i < std::min(stored.size(), records.size()); ++i)
                differ(QStringLiteral("record %1 of %2").arg(i).arg(name), stored[i], records[i].entries);
        }
        if (!messages_->texts().isEmpty())
            found << QStringLiteral("the user was told: %1").arg(messages_->texts().join(" / "));
        return found.join('\n');
    }

private:
    void restart()
    {
        session_.reset();
        store_ = std::make_unique<ce::ObjectStore>(ce::ObjectStore::FileIn(root_.path()));
        session_ = std::make_unique<tesr::RuntimeSession>(definition(), *store_);
        session_->Start();
    }

    std::vector<tesr::FieldValues> storedRecords(const QString& name) { return testsupport::StoredRecords(*store_, name); }

    static QString describe(const QString& text) { return '"' + text + '"'; }
    static QString describe(bool value) { return value ? QStringLiteral("ticked") : QStringLiteral("not ticked"); }
    static QString describe(std::integral auto value) { return QString::number(value); }
    static QString describe(const tesr::SystemTime& t)
    {
        return t.isSet() ? t.toDateTime().toString(Qt::ISODate) : QStringLiteral("no date");
    }
    static QString describe(const tesr::FieldValues& values)
    {
        QStringList entries;
        for (const auto& [id, value] : values) {
            const QString shown = tesr::IsTextKind(value.kind)    ? describe(value.text)
                                  : tesr::IsCheckKind(value.kind) ? describe(value.number != 0)
                                                                  : describe(value.dateTime);
            entries << QStringLiteral("%1: %2").arg(id).arg(shown);
        }
        return '{' + entries.join(", ") + '}';
    }

    QTemporaryDir root_;
    framework::ScopedMessageRecorder messages_;
    std::unique_ptr<ce::ObjectStore> store_;
    std::unique_ptr<tesr::RuntimeSession> session_;
};

// Runs the steps on a fresh device; the first difference from the model, with the step
// after which it showed.
std::optional<QString> failure(const std::vector<Step>& steps)
{
    Application application;
    Model model;
    if (QString d = application.differences(model); !d.isEmpty())
        return QStringLiteral("at start:\n") + d;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        application.apply(steps[i]);
        model.apply(steps[i]);
        if (QString d = application.differences(model); !d.isEmpty())
            return QStringLiteral("after step %1 (%2):\n%3").arg(i + 1).arg(steps[i].describe(), d);
    }
    return std::nullopt;
}

// The fewest steps, taken away in ever smaller runs, that still fail.
std::vector<Step> shrink(std::vector<Step> steps)
{
    for (std::size_t run = steps.size() / 2; run >= 1; run /= 2) {
        for (std::size_t at = 0; at + run <= steps.size();) {
            std::vector<Step> shorter = steps;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(at),
                          shorter.begin() + static_cast<std::ptrdiff_t>(at + run));
            if (failure(shorter))
                steps = std::move(shorter);
            else
                at += run;
        }
    }
    return steps;
}

std::vector<Step> randomSteps(std::mt19937& random, int count)
{
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        const int roll = pick(100);
        if (roll < 20)
            steps.push_back({Step::Type, pick(2) ? kText : kNumber, pick(std::ssize(kWords))});
        else if (roll < 27)
            steps.push_back({Step::Tick, kTick, 0});
        else if (roll < 37)
            steps.push_back({Step::Pick, pick(2) ? kDate : kTime, pick(std::ssize(kTimes))});
        else if (roll < 60)
            steps.push_back({Step::Press, kDelete + pick(kClear - kDelete + 1), 0});
        else if (roll < 96)
            steps.push_back({Step::Press, (pick(3) ? kGoto : kGotoWithNew) + pick(4), 0});
        else
            steps.push_back({Step::Restart});
    }
    return steps;
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

TEST(RuntimeModel, RandomUserStepsKeepTheStoreAndTheScreenAsTheModelSays)
{
    const int sequences = environmentNumber("TESSELVANE_MODEL_SEQUENCES", 20);
    const int seed = environmentNumber("TESSELVANE_MODEL_SEED", 17);
    constexpr int kStepsEach = 40;
    std::mt19937 random(static_cast<unsigned>(seed));
    for (int n = 0; n < sequences; ++n) {
        const std::vector<Step> steps = randomSteps(random, kStepsEach);
        if (!failure(steps))
            continue;
        const std::vector<Step> shortest = shrink(steps);
        QStringList listed;
        for (const Step& step : shortest)
            listed << QStringLiteral("  %1").arg(step.describe());
        FAIL() << "sequence " << n << " of seed " << seed << " fails; shrunk to:\n"
               << listed.join('\n').toStdString() << "\n"
               << failure(shortest).value_or("(no longer fails)").toStdString();
    }
}
