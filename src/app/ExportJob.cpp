/*
 * Runs the --export job: checks the arguments, settles the format, has the set exported and turns
 * the result into messages and an exit code. Misuse is reported before the export starts.
 */
#include "ExportJob.h"

#include "CommandLineJobs.h"
#include "JobArguments.h"
#include "exchange/SetExport.h"

int runExportJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    JobArguments options("--export", {"--to", "--format"});
    if (!options.parse(arguments, err))
        return JobMisused;
    const std::optional<std::string> file = options.value("--to");
    if (!file) {
        err << "mnemoria: --export needs --to FILE, the file the cards go into\n";
        return JobMisused;
    }
    // The file's name decides the format unless --format overrides it.
    exchange::ExportFormat format = exchange::exportFormatFor(*file);
    if (const std::optional<std::string> named = options.value("--format")) {
        // The match is exact, so `--format CSV` is refused.
        if (*named != "tsv" && *named != "csv") {
            err << "mnemoria: --format is tsv or csv\n";
            return JobMisused;
        }
        format = *named == "csv" ? exchange::ExportFormat::Csv : exchange::ExportFormat::Tsv;
    }
    const exchange::ExportResult result = exchange::exportSet(options.subject(), *file, format);
    if (result.error) {
        err << "mnemoria: " << exchange::describe(result.error) << "\n";
        return JobFailed;
    }
    out << result.cards << " cards exported into " << *file << "\n";
    // This is a warning, not a failure: the cards are already reported as exported and the exit
    // code stays JobDone, so a script learns of it only from `err`.
    if (result.notConfirmedOnDisk) {
        err << "mnemoria: the system could not confirm that " << *file
            << " reached the disk, so it may be lost if the power fails";
        if (!result.notConfirmedOnDisk->detail.empty())
            err << " (" << result.notConfirmedOnDisk->detail << ")";
        err << "\n";
    }
    return JobDone;
}
