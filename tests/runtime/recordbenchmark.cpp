// The record operations on stores of 1,000 and of 100,000 records, and how much more each
// costs on the large store. `--tiny` runs them on 10 and 100 records, to check they work.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "designer/generators/resourcedefinitionwriter.h"
#include "runtime/core/formmanager.h"
#include "support/runtimetestsupport.h"

namespace {

using tesr::FormDatabase;

// Used both as the number of records the delete benchmark adds first and as its fixed iteration
// count. Every iteration therefore deletes one added record, and the store ends at its starting
// size.
constexpr int kDeletes = 200;

// Builds form 1000 with six data controls, IDs 1001 to 1006, one per row 16 units apart, named F0
// to F5.
tesr::ResourceDefinition recordForm()
{
    kib::ResourceDefinitionWriter writer;
    writer.AddFormDefinition(1000, "DATA", "BNCH", 1, 0, "Bench");
    const std::uint16_t kinds[] = {3, 12, 6, 5, 10, 11};
    for (std::int32_t i = 0; i < 6; ++i)
        writer.AddControlDefinition(1000, 1001 + i, kib::KindAndAction(kinds[i], 0), 80, 14, 20, 20 + 16 * i,
                                    kib::DataFieldExtraWord("F" + QByteArray::number(i)), "");
    const QByteArray file = writer.Serialise();
    // Parse returns a result; value() is taken without a check.
    return std::move(tesr::ResourceDefinition::Parse(std::span(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                                                static_cast<std::size_t>(file.size())),
                                                      "Bench.pdr"))
        .value();
}

// A device whose form database holds `count` records.
struct Device {
    // Member order matters: the directory must exist before the store, and the store and
    // definition before the manager whose database `records` refers to.
    QTemporaryDir root;
    ce::ObjectStore store{ce::ObjectStore::FileIn(root.path())};
    tesr::ResourceDefinition definition = recordForm();
    tesr::FormManager manager{definition, store};
    FormDatabase& records = manager.database();
    testsupport::FakeControls screen;

    explicit Device(int count)
    {
        // Only some controls get values; the rest are saved empty.
        screen.texts[1001] = "A customer's name";
        screen.texts[1002] = "1234";
        screen.checks[1003] = true;
        screen.times[1005] = tesr::SystemTime{2024, 3, 0, 17, 10, 30, 0, 0};
        // The form database is opened before any record is added.
        records.OpenFormDatabase();
        add(count);
    }
    void add(int count)
    {
        for (int i = 0; i < count; ++i) {
            records.NewRecord();
            records.SaveCurrentRecord(screen);
        }
    }
};

Device& deviceOf(int count)
{
    // Each size is built once and shared by every benchmark, so a benchmark starts where the
    // previous one left the current record.
    static std::map<int, std::unique_ptr<Device>> devices;
    auto& device = devices[count];
    if (!device)
        device = std::make_unique<Device>(count);
    return *device;
}

void save(benchmark::State& state)
{
    Device& device = deviceOf(static_cast<int>(state.range(0)));
    // Saving rewrites the first record in place each iteration, so the store's size does not
    // change.
    device.records.FirstRecord();
    for (auto _ : state)
        device.records.SaveCurrentRecord(device.screen);
}

// Moves with `move`, showing the record reached; `restart` puts the form back where the
// move can go on once it has reached the end.
template <std::int32_t (FormDatabase::*move)(), std::int32_t (FormDatabase::*restart)()>
void browse(benchmark::State& state)
{
    Device& device = deviceOf(static_cast<int>(state.range(0)));
    (device.records.*restart)();
    for (auto _ : state) {
        const std::int32_t before = device.records.currentIndex();
        // A move that returns the index it started from could go no further. Restarting is paused
        // out of the timing, so only the moves and the showing are measured.
        if ((device.records.*move)() == before) {
            state.PauseTiming();
            (device.records.*restart)();
            state.ResumeTiming();
        }
        device.records.ShowCurrentRecord(device.screen);
    }
}

// Deletes the first record again and again, from a store grown by as many records first.
void deleteFirst(benchmark::State& state)
{
    Device& device = deviceOf(static_cast<int>(state.range(0)));
    device.add(kDeletes);
    device.records.FirstRecord();
    for (auto _ : state) {
        // Deletes the current first record, then shows whichever record the deletion made current.
        device.records.DeleteCurrentRecord();
        device.records.ShowCurrentRecord(device.screen);
    }
}

// Keeps each result's time per operation, by operation and store size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Tabular console output, with the times kept as they pass through.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    // Time per iteration by benchmark name and then by store size, e.g. times["save"][1000].
    std::map<std::string, std::map<long, double>> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name][std::stol(run.run_name.args)] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    bool tiny = false;
    std::vector<char*> arguments;
    // `--tiny` is removed before Google Benchmark parses its own flags; argv[0] is kept.
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0)
            tiny = true;
        else
            arguments.push_back(argv[i]);
    }
    const long small = tiny ? 10 : 1000, large = tiny ? 100 : 100000;
    // Every benchmark runs at both sizes and reports in microseconds.
    const auto sized = [&](benchmark::internal::Benchmark* b) { b->Arg(small)->Arg(large)->Unit(benchmark::kMicrosecond); };
    sized(benchmark::RegisterBenchmark("save", save));
    sized(benchmark::RegisterBenchmark("next", browse<&FormDatabase::NextRecord, &FormDatabase::FirstRecord>));
    sized(benchmark::RegisterBenchmark("previous", browse<&FormDatabase::PreviousRecord, &FormDatabase::LastRecord>));
    sized(benchmark::RegisterBenchmark("first", browse<&FormDatabase::FirstRecord, &FormDatabase::LastRecord>));
    sized(benchmark::RegisterBenchmark("last", browse<&FormDatabase::LastRecord, &FormDatabase::FirstRecord>));
    sized(benchmark::RegisterBenchmark("delete", deleteFirst)->Iterations(kDeletes));

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    bool complete = true;
    std::printf("\nCost at %ld records against %ld (target: at most 3 times):\n", large, small);
    for (const auto& [operation, bySize] : reporter.times) {
        if (!bySize.contains(small) || !bySize.contains(large)) {
            complete = false;
            continue;
        }
        // Prints large over small, e.g. 24 µs against 8 µs gives 3.00. The target of 3 is only
        // printed, never enforced.
        std::printf("  %-9s %6.2f\n", operation.c_str(), bySize.at(large) / bySize.at(small));
    }
    // Fails when nothing ran or an operation lacks one of its two sizes, as happens when a filter
    // leaves one out.
    return complete && !reporter.times.empty() ? 0 : 1;
}
