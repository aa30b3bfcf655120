/*
 * Runs the registered benchmarks that the command line selects and prints their results through
 * the library's own display reporter, with shortened names. An unknown argument ends the program
 * before anything runs, and an exception from a benchmark ends it with a message and a failure
 * code.
 */
#include <benchmark/benchmark.h>

#include <iostream>

namespace {

/// Prints each benchmark under its own name, without the library's notes on how it was timed.
class PlainNames : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return m_display.ReportContext(context); }
    void Finalize() override { m_display.Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> renamed = runs;
        for (Run& run : renamed) {
            // Empty parts are left out of the printed name, so
            // "Fill/100/iterations:2000/manual_time" becomes "Fill/100".
            run.run_name.iterations.clear();
            run.run_name.time_type.clear();
        }
        m_display.ReportRuns(renamed);
    }

private:
    BenchmarkReporter& m_display = *benchmark::CreateDefaultDisplayReporter();
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        PlainNames reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        std::cerr << "pellamor-bench: " << exception.what() << '\n';
        return EXIT_FAILURE;
    }
}
