#include "exchange/HeaderRowGuess.h"

#include "study/QuestionMatcher.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace exchange {

namespace {

// Words a spreadsheet's column of cards is named by, caseless, in the languages the program
// speaks: the sides, and the languages learnt most.
constexpr auto ColumnWords = std::to_array<std::string_view>(
    {// English
     "question", "answer", "front", "back", "term", "definition", "word", "words", "meaning", "translation", "english",
     "german", "french", "spanish", "italian", "polish", "portuguese", "russian", "ukrainian", "japanese", "chinese",
     "korean", "latin", "greek", "dutch", "swedish", "turkish", "arabic",
     // German
     "frage", "antwort", "vorderseite", "rückseite", "begriff", "wort", "wörter", "bedeutung", "übersetzung",
     "englisch", "deutsch", "französisch", "spanisch", "italienisch", "polnisch", "portugiesisch", "russisch",
     "ukrainisch", "japanisch", "chinesisch", "koreanisch", "latein", "griechisch", "niederländisch",
     // French
     "réponse", "recto", "verso", "terme", "mot", "mots", "sens", "traduction", "anglais", "allemand", "français",
     "espagnol", "italien", "polonais", "portugais", "russe", "ukrainien", "japonais", "chinois",
     // Spanish
     "pregunta", "respuesta", "anverso", "reverso", "término", "palabra", "significado", "traducción", "inglés",
     "alemán", "francés", "español", "italiano", "polaco", "portugués", "ruso", "ucraniano", "japonés", "chino",
     // Italian
     "domanda", "risposta", "fronte", "retro", "termine", "parola", "traduzione", "inglese", "tedesco", "francese",
     "spagnolo", "polacco", "portoghese", "russo", "ucraino", "giapponese", "cinese",
     // Polish
     "pytanie", "odpowiedź", "przód", "tył", "słowo", "znaczenie", "tłumaczenie", "angielski", "niemiecki", "francuski",
     "hiszpański", "włoski", "polski", "portugalski", "rosyjski", "ukraiński", "japoński",
     // Portuguese
     "pergunta", "resposta", "frente", "termo", "palavra", "tradução", "inglês", "alemão", "espanhol", "polonês",
     "português", "japonês",
     // Russian
     "вопрос", "ответ", "слово", "перевод", "значение", "термин", "определение", "английский", "немецкий",
     "французский", "испанский", "итальянский", "польский", "португальский", "русский", "украинский", "японский",
     // Ukrainian
     "питання", "відповідь", "переклад", "значення", "визначення", "англійська", "німецька", "французька", "іспанська",
     "італійська", "польська", "португальська", "російська", "українська", "японська",
     // Japanese
     "質問", "答え", "単語", "意味", "日本語", "英語", "表", "裏"});

// A label is short and no sentence: a few words, no digit, no closing punctuation.
bool looksLikeLabel(std::string_view field)
{
    if (field.empty() || field.size() > 40)
        return false;
    if (std::ranges::count(field, ' ') > 2)
        return false;
    if (std::ranges::any_of(field, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return false;
    const char last = field.back();
    return last != '.' && last != '!' && last != '?' && last != ',';
}

bool isColumnWord(std::string_view field)
{
    const std::size_t start = field.find_first_not_of(' ');
    const std::size_t end = field.find_last_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    const std::string caseless = study::caselessForm(field.substr(start, end - start + 1));
    return std::ranges::any_of(ColumnWords,
                               [&](std::string_view word) { return study::caselessForm(word) == caseless; });
}

} // namespace

// The first row names the columns when rows follow it, it has two fields or more, each of them
// looks like a label and they differ from each other, and at least one is a word columns of cards
// are named by ("Deutsch", "Answer", "Перевод"). A first card such as "Haus;house" has the shape
// of a label row too; without such a word it stays a card, which the user sees in the preview.
bool firstRowNamesColumns(const std::vector<SourceRow> &rows)
{
    if (rows.size() < 2 || rows.front().fields.size() < 2)
        return false;
    const std::vector<std::string> &names = rows.front().fields;
    if (!std::ranges::all_of(names, [](const std::string &name) { return looksLikeLabel(name); }))
        return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1, names.end(), names[i]) != names.end())
            return false;
    }
    return std::ranges::any_of(names, [](const std::string &name) { return isColumnWord(name); });
}

} // namespace exchange
