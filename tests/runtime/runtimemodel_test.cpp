// Random sequences of what users do with a generated application (type, tick, pick a date,
// press any button, start the program again), over four forms: two sharing a database and one
// field, one with its own, one without records. Two copies of the application run on the one
// device, and between runs the design changes as a designer's edits change it: a label, a
// button or a field deleted, a form deleted, a new form in its slot. After every step the
// store, the form each copy shows and its controls are compared with a small model of what
// they must be. A failing sequence is shrunk to the fewest steps that still fail and printed.
//
// TESSELVANE_MODEL_SEQUENCES sets how many sequences run (20 by default; a few hundred take a
// few minutes), TESSELVANE_MODEL_SEED where their random numbers start.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include <optional>
#include <random>

#include "designer/generators/resourcedefinitionwriter.h"
#include "framework/messagerecorder.h"
#include "runtime/gui/formwindow.h"
#include "runtime/gui/runtimesession.h"
#include "support/runtimetestsupport.h"

namespace {

using namespace testsupport::sharing;

// The controls of a form, as the user knows them, in their order on the form; every form has
// them all in the first design.
constexpr int kControls[] = {kLabel,    kText,  kNumber, kTick,     kDate,      kTime,           kDelete,
                             kNext,     kPrevious, kNew, kFirst,    kLast,      kDuplicate,      kClear,
                             kGoto,     kGoto + 1, kGoto + 2, kGoto + 3, kGotoWithNew, kGotoWithNew + 1,
                             kGotoWithNew + 2, kGotoWithNew + 3};
constexpr int kFields[] = {kText, kNumber, kTick, kDate, kTime};
constexpr int kSlots = 4;

int formIdOf(int slot) { return 1000 + 100 * slot; }

QString controlName(int control)
{
    static const std::map<int, QString> names{
        {kLabel, "Label"}, {kText, "Text"}, {kNumber, "Number"}, {kTick, "Tick"},   {kDate, "Date"},
        {kTime, "Time"},   {kDelete, "Del"}, {kNext, "Next"},    {kPrevious, "Prev"}, {kNew, "New"},
        {kFirst, "First"}, {kLast, "Last"},  {kDuplicate, "Dup"}, {kClear, "Clear"}};
    if (control >= kGotoWithNew)
        return QStringLiteral("Goto slot %1 with a new record").arg(control - kGotoWithNew);
    if (control >= kGoto)
        return QStringLiteral("Goto slot %1").arg(control - kGoto);
    return names.at(control);
}

// One form of a design: where its records go and which controls it has. Control IDs follow
// the controls' order, without gaps, as the designer numbers them after a save.
struct FormDesign {
    QString name;
    char letter = 0; // field IDs are this letter and the field's: "OTXT"
    QByteArray type; // empty: keeps no records
    std::vector<int> removed;

    bool has(int control) const { return std::find(removed.begin(), removed.end(), control) == removed.end(); }
    bool keeps() const { return !type.isEmpty(); }
};

struct Design {
    QString name;
    std::optional<FormDesign> forms[kSlots];
};

// The first design, then the same project after one edit each.
const std::vector<Design>& designs()
{
    static const std::vector<Design> all = [] {
        const FormDesign orders{"Orders", 'O', "DATA", {}}, details{"Details", 'D', "DATA", {}},
            places{"Places", 'P', "PLAC", {}}, menu{"Menu", 'M', {}, {}};
        std::vector<Design> list(6, Design{{}, {orders, details, places, menu}});
        list[0].name = "the first design";
        list[1].name = "every label deleted";
        for (auto& form : list[1].forms)
            form->removed = {kLabel};
        list[2].name = "Del and Dup deleted on Orders";
        list[2].forms[0]->removed = {kDelete, kDuplicate};
        list[3].name = "the number deleted on Details, the time on Orders";
        list[3].forms[1]->removed = {kNumber};
        list[3].forms[0]->removed = {kTime};
        list[4].name = "Details deleted";
        list[4].forms[1].reset();
        list[5].name = "Extras in the slot of Details";
        list[5].forms[1] = FormDesign{"Extras", 'X', "DATA", {}};
        return list;
    }();
    return all;
}

QByteArray fieldCode(const FormDesign& form, int control)
{
    static const std::map<int, const char*> fields{
        {kText, "TXT"}, {kNumber, "NUM"}, {kTick, "TCK"}, {kDate, "DAT"}, {kTime, "TIM"}};
    // Details shows the number of Orders: the same field of the same record.
    const char owner = form.letter == 'D' && control == kNumber ? 'O' : form.letter;
    return owner + QByteArray(fields.at(control));
}

std::uint16_t kindOf(int control)
{
    static const std::map<int, std::uint16_t> kinds{{kLabel, 2}, {kText, 3}, {kNumber, 12}, {kTick, 6}, {kDate, 10}, {kTime, 11}};
    return kinds.contains(control) ? kinds.at(control) : 4;
}

// A control's ID in a form of a design; 0 when the form lacks it.
std::int32_t controlId(const FormDesign& form, int slot, int control)
{
    if (!form.has(control))
        return 0;
    std::int32_t id = formIdOf(slot);
    for (const int c : kControls) {
        id += form.has(c) ? 1 : 0;
        if (c == control)
            break;
    }
    return id;
}

QByteArray definitionFile(const Design& design)
{
    constexpr std::uint16_t actions[] = {1, 5, 6, 7, 8, 9, 11, 2};
    kib::ResourceDefinitionWriter writer;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto& form = design.forms[slot];
        if (!form)
            continue;
        const std::int32_t formId = formIdOf(slot);
        EXPECT_TRUE(writer.AddFormDefinition(formId, form->keeps() ? form->type : "0000", "SHOP", form->keeps() ? 1 : 0,
                                             0, form->name.toLatin1()));
        for (const int control : kControls) {
            const std::int32_t id = controlId(*form, slot, control);
            if (id == 0)
                continue;
            std::uint16_t action = 0;
            std::uint32_t extra = 0;
            if (control >= kGoto) {
                action = control >= kGotoWithNew ? 4 : 3;
                extra = std::uint32_t(formIdOf(control - (control >= kGotoWithNew ? kGotoWithNew : kGoto)));
            } else if (control >= kDelete) {
                action = actions[control - kDelete];
            } else if (control != kLabel) {
                extra = kib::DataFieldExtraWord(fieldCode(*form, control));
            }
            const int row = id - formId;
            EXPECT_TRUE(writer.AddControlDefinition(formId, id, kib::KindAndAction(kindOf(control), action), 40, 14,
                                                    22 + 60 * (row % 3), 20 + 16 * (row / 3), extra,
                                                    form->letter == 'M' && control == kText ? "start" : ""));
        }
    }
    return writer.Serialise();
}

const tesr::ResourceDefinition& definition(int design)
{
    static std::map<int, tesr::ResourceDefinition> parsed;
    if (!parsed.contains(design))
        parsed.emplace(design, testsupport::ParseDefinition(definitionFile(designs()[std::size_t(design)])));
    return parsed.at(design);
}

const QString kWords[] = {"", "Ann", "Bob", "12"};
const tesr::SystemTime kTimes[] = {
    {},
    tesr::SystemTime::FromDateTime(QDateTime(QDate(2024, 2, 29), QTime(0, 0))),
    tesr::SystemTime::FromDateTime(QDateTime(QDate(2025, 7, 4), QTime(10, 30))),
};

// One thing a user does on the form a copy shows; or all copies start again on another design.
struct Step {
    enum Kind { Type, Tick, Pick, Press, Restart, Redesign } kind;
    int copy = 0;
    int control = 0;
    int value = 0; // the word typed, the date-time picked, the design

    QString describe() const
    {
        const QString who = QStringLiteral("copy %1: ").arg(copy);
        switch (kind) {
        case Type: return who + QStringLiteral("type \"%1\" into %2").arg(kWords[value], controlName(control));
        case Tick: return who + QStringLiteral("tick %1").arg(controlName(control));
        case Pick:
            return who + QStringLiteral("pick %1 in %2")
                             .arg(kTimes[value].isSet() ? kTimes[value].toDateTime().toString(Qt::ISODate)
                                                        : QStringLiteral("no date"),
                                  controlName(control));
        case Press: return who + QStringLiteral("press %1").arg(controlName(control));
        case Restart: return who + QStringLiteral("restart");
        case Redesign: return QStringLiteral("close both, regenerate with %1, start both").arg(designs()[std::size_t(value)].name);
        }
        return {};
    }
};

// A field's value as the user sees it: a text, a tick or a date-time.
struct Value {
    QString text;
    bool ticked = false;
    tesr::SystemTime time;

    bool operator==(const Value&) const = default;
    bool empty() const { return text.isEmpty() && !ticked && !time.isSet(); }
};

// A record: its fields by ID. Texts left empty are not stored; ticks and dates always are.
using Entries = std::map<QByteArray, Value>;

QString describe(const Value& v, int control)
{
    if (control == kText || control == kNumber)
        return '"' + v.text + '"';
    if (control == kTick)
        return v.ticked ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    return v.time.isSet() ? v.time.toDateTime().toString(Qt::ISODate) : QStringLiteral("no date");
}

QString describe(const Entries& entries)
{
    QStringList shown;
    for (const auto& [code, v] : entries)
        shown << QStringLiteral("%1: %2/%3/%4")
                     .arg(QString::fromLatin1(code), '"' + v.text + '"', v.ticked ? "ticked" : "-",
                          v.time.isSet() ? v.time.toDateTime().toString(Qt::ISODate) : "no date");
    return '{' + shown.join(", ") + '}';
}

// What the store and the screens must hold, built from how the application is meant to work.
class Model {
public:
    struct Record {
        int id;
        Entries entries;
    };
    struct Screen {
        int slot = 0;
        std::int32_t index = -1;
        int record = 0; // 0: a new record
        std::map<int, Value> values, shown;
        std::optional<Entries> last; // the record as last read or stored
        std::optional<Entries> copy; // a duplicate's entries, until it is stored
    };

    explicit Model(int copies)
    {
        screens_.resize(std::size_t(copies));
        for (Screen& screen : screens_)
            start(screen);
    }

    int design = 0;
    std::map<QString, std::vector<Record>> databases; // by name, once made
    const Screen& screen(int copy) const { return screens_[std::size_t(copy)]; }
    const FormDesign& form(const Screen& s) const { return *designs()[std::size_t(design)].forms[s.slot]; }

    static QString databaseOf(const FormDesign& form) { return QStringLiteral("Shop%1_SHOP").arg(QString::fromLatin1(form.type)); }

    // False when the step does not apply: the control is not on the form.
    bool apply(const Step& step)
    {
        if (step.kind == Step::Redesign) {
            for (Screen& s : screens_)
                save(s);
            design = step.value;
            for (Screen& s : screens_)
                start(s);
            return true;
        }
        Screen& s = screens_[std::size_t(step.copy)];
        if (step.kind == Step::Restart) {
            save(s);
            start(s);
            return true;
        }
        if (!form(s).has(step.control))
            return false;
        switch (step.kind) {
        case Step::Type: s.values[step.control].text = kWords[step.value]; break;
        case Step::Tick: s.values[step.control].ticked = !s.values[step.control].ticked; break;
        case Step::Pick: s.values[step.control].time = kTimes[step.value]; break;
        case Step::Press: press(s, step.control); break;
        default: break;
        }
        return true;
    }

private:
    std::vector<Record>& records(const Screen& s) { return databases[databaseOf(form(s))]; }
    bool exists(int slot) const { return designs()[std::size_t(design)].forms[slot].has_value(); }

    void start(Screen& s)
    {
        enter(s, 0);
        if (!open(s))
            show(s);
    }

    // The form on show becomes the one in `slot`, its controls as made.
    void enter(Screen& s, int slot)
    {
        s.slot = slot;
        s.values.clear();
        for (const int c : kFields)
            if (form(s).has(c))
                s.values[c] = {};
        if (form(s).letter == 'M' && form(s).has(kText))
            s.values[kText].text = QStringLiteral("start");
        s.shown = s.values;
    }

    void newRecord(Screen& s)
    {
        s.index = -1;
        s.record = 0;
        s.last.reset();
        s.copy.reset();
    }

    // True when the database was made now.
    bool open(Screen& s)
    {
        newRecord(s);
        if (!form(s).keeps())
            return false;
        if (!databases.contains(databaseOf(form(s)))) {
            records(s);
            return true;
        }
        s.index = 0;
        if (!records(s).empty())
            s.record = records(s)[0].id;
        return false;
    }

    void seekTo(Screen& s, std::int32_t at)
    {
        const auto& all = records(s);
        if (at < 0 || at >= std::ssize(all))
            return;
        s.index = at;
        s.record = all[std::size_t(at)].id;
    }

    std::vector<Record>::iterator find(Screen& s, int id)
    {
        auto& all = records(s);
        return std::find_if(all.begin(), all.end(), [&](const Record& r) { return r.id == id; });
    }

    // Puts what the field shows into the record.
    void put(Entries& entries, const Screen& s, int control)
    {
        const QByteArray code = fieldCode(form(s), control);
        const Value& v = s.values.at(control);
        if ((control == kText || control == kNumber) && v.text.isEmpty())
            entries.erase(code);
        else
            entries[code] = v;
    }

    void save(Screen& s)
    {
        if (!form(s).keeps())
            return;
        std::vector<int> changed;
        for (const auto& [control, v] : s.values)
            if (s.shown.at(control) != v)
                changed.push_back(control);
        if (changed.empty() && !s.copy)
            return;
        auto& all = records(s);
        auto stored = find(s, s.record);
        if (s.record != 0 && stored != all.end()) {
            for (const int control : changed)
                put(stored->entries, s, control);
        } else {
            // A new record, or one another copy deleted meanwhile: everything the form shows.
            Entries entries = s.record == 0 ? s.copy.value_or(Entries{}) : s.last.value_or(Entries{});
            for (const auto& [control, v] : s.values)
                put(entries, s, control);
            all.push_back({nextId_++, entries});
            stored = all.end() - 1;
        }
        s.last = stored->entries;
        s.shown = s.values;
        s.copy.reset();
        seekTo(s, std::int32_t(stored - all.begin()));
    }

    void clear(Screen& s, bool byUser)
    {
        for (auto& [control, v] : s.values)
            v = {};
        if (!byUser)
            s.shown = s.values;
    }

    void show(Screen& s)
    {
        const auto& all = records(s);
        if (s.index >= 0 && !all.empty()) {
            if (s.index >= std::ssize(all)) {
                s.record = 0;
            } else {
                const Record& r = all[std::size_t(s.index)];
                s.record = r.id;
                s.last = r.entries;
                for (auto& [control, v] : s.values) {
                    const auto found = r.entries.find(fieldCode(form(s), control));
                    v = found == r.entries.end() ? Value{} : found->second;
                }
            }
        }
        s.shown = s.values;
    }

    bool remove(Screen& s)
    {
        auto& all = records(s);
        const auto count = std::int32_t(all.size());
        if (s.index < 0 || s.index >= count)
            return false;
        const auto found = find(s, s.record);
        if (found == all.end())
            return false;
        const auto at = std::int32_t(found - all.begin());
        all.erase(found);
        if (s.index > 0)
            seekTo(s, at - 1);
        else if (count == 1)
            newRecord(s);
        else
            seekTo(s, at);
        return true;
    }

    void duplicate(Screen& s)
    {
        save(s);
        if (s.record == 0)
            return;
        const auto found = find(s, s.record);
        Entries copy = found != records(s).end() ? found->entries : s.last.value_or(Entries{});
        newRecord(s);
        s.copy = copy;
    }

    void gotoForm(Screen& s, int slot, bool withNewRecord)
    {
        save(s);
        if (!exists(slot))
            return;
        enter(s, slot);
        const bool made = open(s);
        if (!form(s).keeps())
            return;
        if (withNewRecord)
            newRecord(s);
        else if (!made)
            show(s);
    }

    void move(Screen& s, int button)
    {
        save(s);
        clear(s, false);
        const auto n = std::int32_t(records(s).size());
        if (n > 0 && button == kFirst)
            seekTo(s, 0);
        else if (n > 0 && button == kLast)
            seekTo(s, n - 1);
        else if (n > 0 && button == kNext && s.index >= 0 && s.index < n - 1)
            seekTo(s, s.index + 1);
        else if (n > 0 && button == kPrevious && s.index > 0)
            seekTo(s, s.index - 1);
        show(s);
    }

    void press(Screen& s, int button)
    {
        if (button >= kGotoWithNew)
            return gotoForm(s, button - kGotoWithNew, true);
        if (button >= kGoto)
            return gotoForm(s, button - kGoto, false);
        if (button == kClear)
            return clear(s, true);
        if (!form(s).keeps())
            return; // record actions on a form without records
        switch (button) {
        case kDelete:
            if (remove(s)) {
                clear(s, false);
                show(s);
            }
            return;
        case kDuplicate: return duplicate(s);
        case kNew:
            save(s);
            clear(s, false);
            return newRecord(s);
        default: return move(s, button);
        }
    }

    std::vector<Screen> screens_;
    int nextId_ = 1;
};

// A stored record as the model sees it: entries by field ID; an ID stored twice is a fault.
Entries projected(const tesr::FieldValues& stored, QStringList& faults)
{
    Entries entries;
    for (const auto& [id, entry] : stored) {
        QByteArray code;
        for (int i = 0; i < 4; ++i)
            if (const char c = char(entry.extra >> (8 * i) & 0xFF))
                code += c;
        const Value v{entry.text, entry.number != 0, entry.dateTime};
        if (!entries.emplace(code, v).second)
            faults << QStringLiteral("field %1 is stored twice").arg(QString::fromLatin1(code));
    }
    return entries;
}

// The application itself: copies run step by step on one device folder.
class Application {
public:
    explicit Application(int copies) : copies_(std::size_t(copies))
    {
        for (Copy& copy : copies_)
            start(copy);
    }

    void apply(const Step& step)
    {
        if (step.kind == Step::Redesign) {
            for (Copy& copy : copies_)
                close(copy);
            design_ = step.value;
            for (Copy& copy : copies_)
                start(copy);
            return;
        }
        Copy& copy = copies_[std::size_t(step.copy)];
        if (step.kind == Step::Restart) {
            close(copy);
            start(copy);
            return;
        }
        tesr::FormWindow& window = *copy.session->currentWindow();
        const std::int32_t id = idOf(window.formId(), step.control);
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
        default: break;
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
        for (std::size_t c = 0; c < copies_.size(); ++c) {
            const Model::Screen& screen = model.screen(int(c));
            tesr::RuntimeSession& session = *copies_[c].session;
            tesr::FormWindow& window = *session.currentWindow();
            const QString who = QStringLiteral("copy %1: ").arg(c);
            differ(who + "the form on show", window.formId(), formIdOf(screen.slot));
            differ(who + "the form manager's form", session.formManager().currentFormId(), formIdOf(screen.slot));
            if (model.form(screen).keeps())
                differ(who + "the current index", session.formManager().database().currentIndex(), screen.index);
            for (const auto& [control, must] : screen.values) {
                const std::int32_t id = idOf(window.formId(), control);
                const Value is{window.text(id), window.isChecked(id), window.dateTime(id)};
                if (is != must)
                    found << QStringLiteral("%1field %2 shows %3, must show %4")
                                 .arg(who, controlName(control), ::describe(is, control), ::describe(must, control));
            }
        }
        ce::ObjectStore reader(ce::ObjectStore::FileIn(root_.path()));
        for (const auto& [name, records] : model.databases) {
            const std::vector<tesr::FieldValues> stored = testsupport::StoredRecords(reader, name);
            differ(QStringLiteral("the number of records in %1").arg(name), stored.size(), records.size());
            for (std::size_t i = 0; i < std::min(stored.size(), records.size()); ++i) {
                const Entries is = projected(stored[i], found);
                if (is != records[i].entries)
                    found << QStringLiteral("record %1 of %2 is %3, must be %4")
                                 .arg(i)
                                 .arg(name, ::describe(is), ::describe(records[i].entries));
            }
        }
        if (!messages_->texts().isEmpty())
            found << QStringLiteral("the user was told: %1").arg(messages_->texts().join(" / "));
        return found.join('\n');
    }

private:
    struct Copy {
        std::unique_ptr<ce::ObjectStore> store;
        std::unique_ptr<tesr::RuntimeSession> session;
    };

    std::int32_t idOf(std::int32_t formId, int control) const
    {
        const int slot = (formId - 1000) / 100;
        return controlId(*designs()[std::size_t(design_)].forms[slot], slot, control);
    }

    void start(Copy& copy)
    {
        copy.store = std::make_unique<ce::ObjectStore>(ce::ObjectStore::FileIn(root_.path()));
        copy.session = std::make_unique<tesr::RuntimeSession>(definition(design_), *copy.store);
        copy.session->Start();
    }

    // As the user closes the window: the record shown is saved.
    void close(Copy& copy)
    {
        copy.session->currentWindow()->close();
        copy.session.reset();
        copy.store.reset();
    }

    static QString describe(bool value) { return value ? QStringLiteral("ticked") : QStringLiteral("not ticked"); }
    static QString describe(std::integral auto value) { return QString::number(value); }

    QTemporaryDir root_;
    framework::ScopedMessageRecorder messages_;
    int design_ = 0;
    std::vector<Copy> copies_;
};

constexpr int kCopies = 2;

// Runs the steps on a fresh device; the first difference from the model, with the step
// after which it showed. Steps on a control the form on show lacks are skipped.
std::optional<QString> failure(const std::vector<Step>& steps)
{
    Application application(kCopies);
    Model model(kCopies);
    if (QString d = application.differences(model); !d.isEmpty())
        return QStringLiteral("at start:\n") + d;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!model.apply(steps[i]))
            continue;
        application.apply(steps[i]);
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
        const int copy = pick(4) == 0 ? 1 : 0;
        const int roll = pick(100);
        if (roll < 20)
            steps.push_back({Step::Type, copy, pick(2) ? kText : kNumber, pick(std::ssize(kWords))});
        else if (roll < 27)
            steps.push_back({Step::Tick, copy, kTick, 0});
        else if (roll < 37)
            steps.push_back({Step::Pick, copy, pick(2) ? kDate : kTime, pick(std::ssize(kTimes))});
        else if (roll < 60)
            steps.push_back({Step::Press, copy, kDelete + pick(kClear - kDelete + 1), 0});
        else if (roll < 93)
            steps.push_back({Step::Press, copy, (pick(3) ? kGoto : kGotoWithNew) + pick(kSlots), 0});
        else if (roll < 97)
            steps.push_back({Step::Restart, copy});
        else
            steps.push_back({Step::Redesign, 0, 0, pick(std::ssize(designs()))});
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
