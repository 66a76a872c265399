// The window says why cards did not come in or go out in the user's language, and in English
// it says what the command line says, for every problem and every reason a file step gives.
#include "window/ExchangeMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using exchange::ExchangeError;
using exchange::ExchangeProblem;

// Builds 68 errors: ten that carry only a file name, four with a number or separator of their own,
// and 54 from three problems times nine reasons times two forms of the file error.
std::vector<ExchangeError> everyError()
{
    std::vector<ExchangeError> errors;
    for (const ExchangeProblem problem :
         {ExchangeProblem::SourceMissing, ExchangeProblem::SourceNotAFile, ExchangeProblem::SourceUnreadable,
          ExchangeProblem::SourceEmpty, ExchangeProblem::SourceNotText, ExchangeProblem::OnlyHeaderLines,
          ExchangeProblem::NoCards, ExchangeProblem::SourceIsTheSet, ExchangeProblem::SetUnreadable,
          ExchangeProblem::ExportOverTheSet})
        errors.emplace_back(problem, "Wörter.csv");
    errors.emplace_back(ExchangeProblem::SourceTooLarge, "big.csv", 256);
    errors.emplace_back(ExchangeProblem::NoSuchColumn, "", 3);
    errors.emplace_back(ExchangeProblem::UnclosedQuote, std::string(), 12);
    // The separator is set on a named object first, since the constructor call here takes only the
    // problem and the file.
    ExchangeError unused(ExchangeProblem::SeparatorNeverOccurs, "words.txt");
    unused.separator = ";";
    errors.push_back(unused);
    for (const ExchangeProblem problem :
         {ExchangeProblem::SetRefused, ExchangeProblem::NotImported, ExchangeProblem::NotExported}) {
        for (const storage::Failure reason :
             {storage::Failure::NotOrdinaryFile, storage::Failure::ReadOnly, storage::Failure::Locked,
              storage::Failure::NameTooLong, storage::Failure::Missing, storage::Failure::PlantedLink,
              storage::Failure::DanglingLink, storage::Failure::NotFlushed, storage::Failure::Io}) {
            // Each reason goes in twice, first with an empty detail and then with a text, so that
            // both forms of the message are compared.
            errors.push_back(ExchangeError::withFileError(problem, "Vokabeln.dfc", storage::FileError{reason, {}}));
            errors.push_back(
                ExchangeError::withFileError(problem, "Vokabeln.dfc", storage::FileError{reason, "No space left"}));
        }
    }
    return errors;
}

TEST(ExchangeMessages, SayInEnglishWhatTheCommandLineSays)
{
    // The comparison is on UTF-8 bytes, which toStdString gives, so the "ö" in "Wörter.csv" has to
    // come through unchanged on both sides. EXPECT_EQ carries on after a mismatch, and one run
    // shows every message that differs.
    for (const ExchangeError &error : everyError())
        EXPECT_EQ(ExchangeMessages::of(error).toStdString(), exchange::describe(error));
}

} // namespace
