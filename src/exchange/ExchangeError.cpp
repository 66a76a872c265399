/*
 * Builds the errors of import and export and words them as English sentences. describe picks the
 * sentence by the problem and hands those that carry a file step's reason to describeFileError,
 * which words that reason on its own. Neither switch has a default, so a compiler that checks
 * switches over enums can point out a new value without a case. Which members of an error must be
 * filled depends on its problem, as each case reads only what its sentence needs.
 */
#include "exchange/ExchangeError.h"

#include "storage/ReadingCheck.h"

#include <string>
#include <utility>

namespace exchange {

namespace {

std::string quoted(const std::string &file)
{
    return "\"" + file + "\"";
}

} // namespace

// The separator is no parameter: whoever reports SeparatorNeverOccurs must set it afterwards, or
// the sentence shows empty quotes. The number matters to three problems only: the size limit, the
// unclosed quote and the missing column.
ExchangeError::ExchangeError(ExchangeProblem what, std::string named, std::uintmax_t counted)
    : problem(what)
    , file(std::move(named))
    , number(counted)
{
}

ExchangeError ExchangeError::withFileError(ExchangeProblem problem, std::string file, storage::FileError error)
{
    // The number stays 0, which no sentence with a file error prints.
    ExchangeError made(problem, std::move(file));
    made.fileError = std::move(error);
    return made;
}

std::string describe(const ExchangeError &error)
{
    const std::string &file = error.file;
    switch (error.problem) {
    case ExchangeProblem::SourceMissing:
        return "The file " + quoted(file) + " does not exist.";
    case ExchangeProblem::SourceNotAFile:
        return quoted(file) + " is a folder or a special file, not a file of cards.";
    // The number is printed as it stands, so it must come in megabytes, not bytes: 64 reads "more
    // than 64 MB".
    case ExchangeProblem::SourceTooLarge:
        return "The file " + quoted(file) + " is too large to import: more than " + std::to_string(error.number)
               + " MB.";
    case ExchangeProblem::SourceUnreadable:
        return "The file " + quoted(file) + " could not be read.";
    case ExchangeProblem::SourceEmpty:
        return "The file " + quoted(file) + " is empty.";
    case ExchangeProblem::SourceNotText:
        return "The file " + quoted(file) + " is not a text file of cards.";
    // This sentence and the next three name no file, so their errors can leave it empty.
    case ExchangeProblem::UnclosedQuote:
        return "A quote opened on line " + std::to_string(error.number)
               + " is never closed, so the cards after it cannot be told apart.";
    case ExchangeProblem::OnlyHeaderLines:
        return "The file holds header lines but no cards.";
    case ExchangeProblem::NoCards:
        return "The file holds no cards.";
    case ExchangeProblem::NoSuchColumn:
        return "No row of the file has a column " + std::to_string(error.number) + " for the questions.";
    case ExchangeProblem::SourceIsTheSet:
        return "The file to import is the set itself.";
    case ExchangeProblem::SeparatorNeverOccurs:
        return "The separator \"" + error.separator + "\" never occurs in " + quoted(file) + ".";
    // The reason is the whole message here, while NotImported and NotExported put a sentence of
    // their own before it. describeFileError must therefore keep returning full sentences that can
    // stand alone or follow another.
    case ExchangeProblem::SetRefused:
        return describeFileError(error.fileError, file);
    case ExchangeProblem::SetUnreadable:
        return "The set file " + file + " could not be read.";
    case ExchangeProblem::NotImported:
        return "The cards were not imported. " + describeFileError(error.fileError, file);
    case ExchangeProblem::ExportOverTheSet:
        return "The export would overwrite the set itself.";
    case ExchangeProblem::NotExported:
        return "The set was not exported. " + describeFileError(error.fileError, file);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

std::string describe(const std::optional<ExchangeError> &error)
{
    // An empty string stands for no error, so a caller can test the text alone.
    return error ? describe(*error) : std::string();
}

// The name goes into the sentence without quotes, unlike the file names that describe puts through
// quoted.
std::string describeFileError(const storage::FileError &error, const std::string &setName)
{
    switch (error.reason) {
    case storage::Failure::NotOrdinaryFile:
        return setName + " is a folder or a special file, not a set file.";
    case storage::Failure::ReadOnly:
        return "The set file " + setName + " is read-only.";
    case storage::Failure::Locked:
        return "Another copy of Mnemoria is changing the set file " + setName
               + " right now. Please try again in a moment.";
    case storage::Failure::NameTooLong:
        return "The name " + setName + " is too long for a file name.";
    case storage::Failure::Missing:
        return "The set file " + setName + " does not exist.";
    case storage::Failure::PlantedLink:
        return "The set file " + setName
               + " is a link that another user made in a folder open to others; "
                 "Mnemoria does not write through it.";
    case storage::Failure::DanglingLink:
        return "The set file " + setName + " is a link to a file that does not exist.";
    case storage::Failure::NotFlushed:
        return "The system could not confirm that the change to the set file " + setName
               + " reached the disk, so it may be lost if the power fails.";
    // The limit is kept in bytes, and the whole-number division rounds it down to megabytes:
    // 10485760 bytes would read as 10 MB.
    case storage::Failure::TooLarge:
        return setName + " is larger than "
               + std::to_string(storage::LargestReadableFile / (std::uint64_t{1024} * 1024))
               + " MB, far larger than any set of cards, so Mnemoria does not read it.";
    case storage::Failure::NotText:
        return setName + " holds binary data, not the text of a set of cards, so Mnemoria does not read it.";
    // Leaves the switch to share the wording below, which depends on whether the system gave a
    // detail.
    case storage::Failure::Io:
        break;
    }
    // Without this check an empty detail would read "The system reported: ." to the user. The full
    // stop is added here, so the detail should come without one.
    if (error.detail.empty())
        return "The system refused to write the set file " + setName + ".";
    return "The system reported: " + error.detail + ".";
}

} // namespace exchange
