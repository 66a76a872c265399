#include "ImportJob.h"

#include "CommandLineJobs.h"
#include "JobArguments.h"
#include "exchange/CardImport.h"

namespace {

// A separator by name, as the header lines of other programs name them, or as itself.
std::string separatorFrom(const std::string &given)
{
    if (given == "tab")
        return "\t";
    if (given == "comma")
        return ",";
    if (given == "semicolon")
        return ";";
    if (given == "space")
        return " ";
    if (given == "pipe")
        return "|";
    if (given == "colon")
        return ":";
    return given;
}

} // namespace

int runImportJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    JobArguments options("--import", {"--into", "--separator", "--card-separator"});
    if (!options.parse(arguments, err))
        return JobMisused;
    const std::optional<std::string> set = options.value("--into");
    if (!set) {
        err << "mnemoria: --import needs --into SET.dfc, the set the cards go into\n";
        return JobMisused;
    }
    exchange::ImportRequest request;
    request.source = options.subject();
    request.set = *set;
    const std::optional<std::string> separator = options.value("--separator");
    const std::optional<std::string> cardSeparator = options.value("--card-separator");
    if (separator || cardSeparator) {
        exchange::LoadedSource loaded = exchange::loadSource(request.source, std::nullopt);
        exchange::DelimitedFormat format = loaded.source ? loaded.source->format : exchange::DelimitedFormat{};
        if (separator)
            format.fieldSeparator = separatorFrom(*separator);
        if (cardSeparator) {
            format.cardSeparator = separatorFrom(*cardSeparator);
            // Sites that let the user pick separators write no quotes around fields.
            format.quoted = false;
        }
        if (format.fieldSeparator.empty()) {
            err << "mnemoria: the separator cannot be empty\n";
            return JobMisused;
        }
        request.format = format;
        request.refuseUnusedSeparator = separator.has_value();
    }
    const exchange::ImportResult result = exchange::importCards(request);
    if (!result.done()) {
        err << "mnemoria: " << exchange::describe(result.error) << "\n";
        return JobFailed;
    }
    out << exchange::describeImport(result.counts) << (result.createdSet ? " into the new set " : " into ")
        << request.set.string() << "\n";
    if (result.hiddenBehindBlankLine)
        out << "A card with an empty question before them ends the set: opening it will not show them.\n";
    if (result.notConfirmedOnDisk)
        err << "mnemoria: " << exchange::describeFileError(*result.notConfirmedOnDisk, request.set.string()) << "\n";
    return JobDone;
}
