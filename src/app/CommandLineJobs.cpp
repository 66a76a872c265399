/*
 * Picks a job by the first argument alone, passes it the remaining arguments and returns its exit
 * code.
 */
#include "CommandLineJobs.h"

#include "ExportJob.h"
#include "ImportJob.h"

#include <algorithm>

std::optional<int> runCommandLineJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    if (arguments.empty())
        return std::nullopt;
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments.front() == "--import")
        return runImportJob(rest, out, err);
    if (arguments.front() == "--export")
        return runExportJob(rest, out, err);
    // A job's option anywhere else: the job must come first, not open a window instead.
    for (const char *job : {"--import", "--export"}) {
        if (std::ranges::find(arguments, job) != arguments.end()) {
            err << "mnemoria: " << job << " comes first, before its options\n";
            return JobMisused;
        }
    }
    // Anything else, such as a lone file name or --print-pdf, is no job of this function and is
    // left to the caller.
    return std::nullopt;
}
