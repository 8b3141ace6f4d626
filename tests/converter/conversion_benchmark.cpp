// Converts a database of every field type but ink to text and back, and compares each
// direction with reading and writing as many bytes through plain buffered file I/O.
// Prints the ratios of the median times at the end: each direction should stay within 5 times
// plain I/O, and 30000 records should cost at most 12 times 3000. The conversions write through
// the safe write (a temporary file, flushed to disk, renamed over the old one); plain I/O does
// not, so the same bytes through the safe write are measured as well.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "converter/palmtotext.h"
#include "converter/texttopalm.h"
#include "converter/transferdefinition.h"
#include "framework/safefile.h"

using namespace converter;

namespace {

QTemporaryDir* workFolder = nullptr;

TransferDefinition definition()
{
    TransferDefinition d;
    d.Loaded = true;
    d.DatabaseName = "Benchmark";
    d.TypeCode = "DATA";
    d.CreatorCode = "BnCh";
    const std::pair<const char*, std::int16_t> fields[] = {{"NAME", 0}, {"DONE", 1}, {"DUE", 2}, {"AT", 3},
                                                            {"WAKE", 6}, {"QTY", 4},  {"NOTE", 0}};
    for (const auto& [name, type] : fields) {
        d.FieldNames.push_back(FourCharacters(name));
        d.FieldTypes.push_back(type);
    }
    return d;
}

// `records` lines of varied values, the same for the same count.
QByteArray sampleText(int records)
{
    QByteArray text;
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < records; ++i) {
        const QByteArray date = QByteArray::number(next(12) + 1) + '/' + QByteArray::number(next(28) + 1) + '/'
            + QByteArray::number(1990 + next(40));
        const QByteArray time = QByteArray::number(next(12) + 1) + ':' + QByteArray::number(10 + next(50))
            + (next(2) ? "AM" : "PM");
        text += "\"Item " + QByteArray::number(i) + " of the list\",\"" + (next(2) ? "TRUE" : "FALSE") + "\",\"" + date
            + "\",\"" + time + "\",\"" + date + ' ' + time + "\",\"" + QByteArray::number(next(1000)) + "\",\""
            + (next(4) ? "A note about this item" : "Say \"\"hello\"\" to the team, twice") + "\"\r\n";
    }
    return text;
}

QString pathFor(const char* kind, int records)
{
    return workFolder->filePath(QStringLiteral("%1-%2").arg(QLatin1String(kind)).arg(records));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

qint64 sizeOf(const QString& path) { return QFileInfo(path).size(); }

void ignoreStatus(const QString&, qint64, qint64) {}

// The text and the database of `records` records, made once.
void prepare(int records)
{
    const QString text = pathFor("source.txt", records);
    if (QFile::exists(text))
        return;
    writeFile(text, sampleText(records));
    const TextToPalmOutcome made = ConvertTextToPalm(text, pathFor("source.pdb", records), definition(), ignoreStatus);
    if (!made.error.isEmpty() || made.stop || made.records != records)
        std::abort();
}

// Reads `in` whole and writes `outSize` bytes, both in buffered chunks.
void plainCopy(const QString& in, qint64 outSize, const QString& out)
{
    static std::vector<char> chunk(1 << 16);
    std::FILE* source = std::fopen(QFile::encodeName(in).constData(), "rb");
    std::FILE* target = std::fopen(QFile::encodeName(out).constData(), "wb");
    if (!source || !target)
        std::abort();
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), source)) > 0)
        benchmark::DoNotOptimize(chunk[got - 1]);
    for (qint64 left = outSize; left > 0; left -= qint64(chunk.size()))
        std::fwrite(chunk.data(), 1, std::size_t(std::min<qint64>(left, qint64(chunk.size()))), target);
    std::fclose(source);
    std::fclose(target);
}

// Reads `in` whole and writes `outSize` bytes through the safe write the conversions use.
void safeCopy(const QString& in, qint64 outSize, const QString& out)
{
    QByteArray input;
    if (!framework::ReadWholeFile(in, input) || !framework::WriteFileSafely(out, QByteArray(outSize, 'x')))
        std::abort();
}

void PalmToText(benchmark::State& state)
{
    const int records = int(state.range(0));
    prepare(records);
    for (auto _ : state) {
        TransferDefinition d = definition();
        if (!ConvertPalmToText(pathFor("source.pdb", records), pathFor("out.txt", records), d, ignoreStatus))
            state.SkipWithError("conversion failed");
    }
}

void TextToPalm(benchmark::State& state)
{
    const int records = int(state.range(0));
    prepare(records);
    const TransferDefinition d = definition();
    for (auto _ : state)
        if (ConvertTextToPalm(pathFor("source.txt", records), pathFor("out.pdb", records), d, ignoreStatus).records != records)
            state.SkipWithError("conversion failed");
}

using Copy = void (*)(const QString& in, qint64 outSize, const QString& out);

// Reads what one direction reads and writes as many bytes as it writes, through `copy`.
void CopyAsMuch(benchmark::State& state, const char* source, const char* result, Copy copy)
{
    const int records = int(state.range(0));
    prepare(records);
    const qint64 size = sizeOf(pathFor(result, records));
    for (auto _ : state)
        copy(pathFor(source, records), size, pathFor("copy", records));
}

// Keeps the real time of every repetition by name, and prints as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name + "/" + run.run_name.args].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    // The median of the repetitions: other programs on the machine make single runs noisy.
    double median(const std::string& name) const
    {
        const auto found = times_.find(name);
        if (found == times_.end())
            return 0;
        std::vector<double> t = found->second;
        std::nth_element(t.begin(), t.begin() + std::ptrdiff_t(t.size() / 2), t.end());
        return t[t.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

void printRatio(const RatioReporter& r, const std::string& what, const std::string& slow, const std::string& fast,
                double target)
{
    const double a = r.median(slow);
    const double b = r.median(fast);
    if (a <= 0 || b <= 0)
        return;
    const double ratio = a / b;
    std::printf("%-44s %6.2f  (target at most %g: %s)\n", what.c_str(), ratio, target, ratio <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // --small: a quick run that proves the benchmark works, not a measurement.
    const bool small = argc > 1 && std::strcmp(argv[1], "--small") == 0;
    if (small) {
        --argc;
        ++argv;
    }
    const int few = small ? 30 : 3000;
    const int many = small ? 300 : 30000;
    QTemporaryDir folder;
    workFolder = &folder;
    const std::pair<const char*, Copy> copies[] = {{"Plain", plainCopy}, {"Safe", safeCopy}};
    std::vector<benchmark::internal::Benchmark*> all{benchmark::RegisterBenchmark("PalmToText", PalmToText),
                                                     benchmark::RegisterBenchmark("TextToPalm", TextToPalm)};
    for (const auto& [kind, copy] : copies) {
        all.push_back(benchmark::RegisterBenchmark((std::string(kind) + "PalmToText").c_str(), CopyAsMuch, "source.pdb",
                                                   "source.txt", copy));
        all.push_back(benchmark::RegisterBenchmark((std::string(kind) + "TextToPalm").c_str(), CopyAsMuch, "source.txt",
                                                   "source.pdb", copy));
    }
    for (auto* b : all)
        b->Arg(few)->Arg(many)->Unit(benchmark::kMillisecond)->Repetitions(small ? 1 : 5);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string m = "/" + std::to_string(many);
    const std::string f = "/" + std::to_string(few);
    std::printf("\n");
    printRatio(reporter, "Palm to text against plain I/O, " + std::to_string(many), "PalmToText" + m, "PlainPalmToText" + m, 5);
    printRatio(reporter, "Text to Palm against plain I/O, " + std::to_string(many), "TextToPalm" + m, "PlainTextToPalm" + m, 5);
    std::printf("For comparison, the same bytes read whole and written through the safe write:\n");
    printRatio(reporter, "  Palm to text against safe I/O, " + std::to_string(many), "PalmToText" + m, "SafePalmToText" + m, 5);
    printRatio(reporter, "  Text to Palm against safe I/O, " + std::to_string(many), "TextToPalm" + m, "SafeTextToPalm" + m, 5);
    printRatio(reporter, "Palm to text, " + std::to_string(many) + " against " + std::to_string(few), "PalmToText" + m,
               "PalmToText" + f, 12);
    printRatio(reporter, "Text to Palm, " + std::to_string(many) + " against " + std::to_string(few), "TextToPalm" + m,
               "TextToPalm" + f, 12);
    benchmark::Shutdown();
    return 0;
}
