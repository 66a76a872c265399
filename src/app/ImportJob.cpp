/*
 * Turns the arguments of an import into one request, carries it out and reports the outcome as
 * text and an exit code. The target set, the columns and the field separator are checked first,
 * and a mistake there ends the job with JobMisused before importCards is called. Format options
 * are laid over the format loadSource gives for the source; with none of them given, the request
 * goes on without a format set here.
 */
#include "ImportJob.h"

#include "CommandLineJobs.h"
#include "JobArguments.h"
#include "exchange/CardImport.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace {

// A separator by name, as the header lines of other programs name them, or as itself.
std::string separatorFrom(const std::string &given)
{
    // The match is exact, case included: "tab" becomes a tab character, while "Tab" or "::"
    // matches no name and comes back unchanged, as does an empty string.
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

// "2,1": the question and the answer column, counted from 1, two different ones.
std::optional<std::pair<std::size_t, std::size_t>> columnsFrom(const std::string &given)
{
    // The split is at the first comma: "2,1,3" gives "2" and "1,3", and the second part is then
    // refused as a number.
    const std::size_t comma = given.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto number = [](std::string_view text) -> std::optional<std::size_t> {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars skips no leading space and stops at the first character that is no digit, so
        // the end check turns down "2 " and "2x". A number too large for size_t comes back as an
        // error. Zero is refused because taking 1 from it below would wrap around.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0)
            return std::nullopt;
        return value;
    };
    const std::optional<std::size_t> question = number(std::string_view(given).substr(0, comma));
    const std::optional<std::size_t> answer = number(std::string_view(given).substr(comma + 1));
    if (!question || !answer || *question == *answer)
        return std::nullopt;
    // Columns count from 0 from here on: "2,1" gives question 1 and answer 0.
    return std::pair(*question - 1, *answer - 1);
}

} // namespace

int runImportJob(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err)
{
    JobArguments options("--import", {"--into", "--separator", "--card-separator", "--columns"}, {"--header-row"});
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
    const std::optional<std::string> columnsGiven = options.value("--columns");
    std::optional<std::pair<std::size_t, std::size_t>> columns;
    if (columnsGiven) {
        columns = columnsFrom(*columnsGiven);
        if (!columns) {
            err << "mnemoria: --columns takes the question and the answer column, two different numbers from 1 "
                   "such as 2,1\n";
            return JobMisused;
        }
    }
    if (separator || cardSeparator || columns || options.flag("--header-row")) {
        exchange::LoadedSource loaded = exchange::loadSource(request.source, std::nullopt);
        // Separators and columns that were not given keep what the loaded source says, or the
        // defaults when there is no source.
        exchange::DelimitedFormat format = loaded.source ? loaded.source->format : exchange::DelimitedFormat{};
        if (separator)
            format.fieldSeparator = separatorFrom(*separator);
        if (cardSeparator) {
            format.cardSeparator = separatorFrom(*cardSeparator);
            // Sites that let the user pick separators write no quotes around fields.
            format.quoted = false;
        }
        if (columns) {
            format.questionColumn = columns->first;
            format.answerColumn = columns->second;
        }
        format.headerRow = options.flag("--header-row");
        // An empty --separator passes through separatorFrom unchanged and is caught here, on the
        // finished format.
        if (format.fieldSeparator.empty()) {
            err << "mnemoria: the separator cannot be empty\n";
            return JobMisused;
        }
        request.format = format;
        // True only for a separator typed by the user: with --columns alone the request carries a
        // format but leaves this false.
        request.refuseUnusedSeparator = separator.has_value();
    }
    const exchange::ImportResult result = exchange::importCards(request);
    if (!result.done()) {
        err << "mnemoria: " << exchange::describe(result.error) << "\n";
        return JobFailed;
    }
    out << exchange::describeImport(result.counts, result.leftOut)
        << (result.createdSet ? " into the new set " : " into ") << request.set.string() << "\n";
    if (result.hiddenBehindBlankLine)
        out << "A card with an empty question before them ends the set: opening it will not show them.\n";
    // This is a warning: the cards are already reported on out, and the exit code stays JobDone.
    if (result.notConfirmedOnDisk)
        err << "mnemoria: " << exchange::describeFileError(*result.notConfirmedOnDisk, request.set.string()) << "\n";
    return JobDone;
}
