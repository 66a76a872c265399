<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Імпорт карток</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Експорт набору</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Набір із назвою %1 уже існує. Виберіть іншу назву або відкрийте цей набір та імпортуйте картки до нього.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Імпорт карток…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Імпортовано %n картку; пропущено %1: повтори %2, порожні запитання %3</numerusform>
            <numerusform>Імпортовано %n картки; пропущено %1: повтори %2, порожні запитання %3</numerusform>
            <numerusform>Імпортовано %n карток; пропущено %1: повтори %2, порожні запитання %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, символи, яких набір не може зберігати, %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Перед ними стоїть картка з порожнім питанням, тому набір їх не показує.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Текст, розділений табуляціями, для програм карток</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Значення, розділені комами, для електронних таблиць</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>Експортовано %n картку до %1</numerusform>
            <numerusform>Експортовано %n картки до %1</numerusform>
            <numerusform>Експортовано %n карток до %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>Файл набору %1 збережено в кодуванні Windows-1252, у якому немає символів %n з карток, що імпортуються.

Перевести набір в UTF-8, де є символи будь-якої мови? Усі картки залишаться як є, але старі версії Mnemoria показуватимуть їх спотвореними. Якщо вибрати «Ні», ці картки буде пропущено, а решту імпортовано.</numerusform>
            <numerusform>Файл набору %1 збережено в кодуванні Windows-1252, у якому немає символів %n з карток, що імпортуються.

Перевести набір в UTF-8, де є символи будь-якої мови? Усі картки залишаться як є, але старі версії Mnemoria показуватимуть їх спотвореними. Якщо вибрати «Ні», ці картки буде пропущено, а решту імпортовано.</numerusform>
            <numerusform>Файл набору %1 збережено в кодуванні Windows-1252, у якому немає символів %n з карток, що імпортуються.

Перевести набір в UTF-8, де є символи будь-якої мови? Усі картки залишаться як є, але старі версії Mnemoria показуватимуть їх спотвореними. Якщо вибрати «Ні», ці картки буде пропущено, а решту імпортовано.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Картки імпортовано.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 вже існує. Замінити?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Цей бік містить %1 символ; показано лише його початок.</numerusform>
            <numerusform>Цей бік містить %1 символи; показано лише його початок.</numerusform>
            <numerusform>Цей бік містить %1 символів; показано лише його початок.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Розмір шрифту</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>&amp;Дрібний шрифт</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>&amp;Середній шрифт</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Великий шрифт</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>Дуже в&amp;еликий шрифт</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>&amp;Найбільший шрифт</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>&amp;Колір шрифту</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Синій</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Червоний</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелений</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>Ч&amp;орний</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Друк набору</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Кожна картка друкується смужкою: питання й відповідь по обидва боки від лінії згину.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Карток на сторінці:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Вивчайте набори карток із запитаннями та відповідями.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Завдання, що виконуються без вікна:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>додає до набору картки з файлу CSV, тексту з табуляціями чи іншого текстового файлу (набір створюється, якщо його немає)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>записує набір як текст із табуляціями для інших програм карток або як CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>друкує весь набір аркушами для згинання у файл PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Додає картки з текстового файлу до набору, вказаного в --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>Набір, до якого --import додає картки.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Що розділяє запитання й відповідь (tab, comma, semicolon або будь-який текст); якщо не задано, вгадується.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Що розділяє картки, якщо це не кінець рядка.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Записує набір у файл, вказаний у --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>Файл, який записує --export.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv або csv; якщо не задано, за назвою файлу з --to.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Друкує набір аркушами для згинання у файл PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Скільки карток --print-pdf розміщує на сторінці.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>Перший рядок містить назви стовпців і не є карткою (без цього параметра --import читає кожен рядок як картку).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>Стовпець запитання і стовпець відповіді, рахуючи з 1 (2,1 запитує другий стовпець); без цього параметра — перші два стовпці, що не є типом нотатки, колодою чи мітками.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 більший за %2 МБ — завеликий для копії набору; його не прочитано.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 — не файл набору.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 не вдається прочитати.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n нова картка, з іншою відповіддю, ніж у наборі: %2</numerusform>
            <numerusform>%1: %n нові картки, з іншою відповіддю, ніж у наборі: %2</numerusform>
            <numerusform>%1: %n нових карток, з іншою відповіддю, ніж у наборі: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Знайдено конфліктні копії</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Залишено як є:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Програма синхронізації залишила поруч із файлом набору %1 конфліктні копії, але жодну з них не можна об’єднати.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Програма синхронізації залишила поруч із файлом набору %1 конфліктні копії:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Деякі їхні картки містять символи, яких набір не може зберегти, тому набір буде перетворено на UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Об’єднати їх із набором? Потім кожна об’єднана копія піде до смітника.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n картка з копій має питання картки набору, але іншу відповідь. Зберегти обидві відповіді як дві картки? «Ні» залишає лише відповідь набору.</numerusform>
            <numerusform>%n картки з копій мають питання картки набору, але іншу відповідь. Зберегти обидві відповіді як дві картки? «Ні» залишає лише відповідь набору.</numerusform>
            <numerusform>%n карток з копій мають питання картки набору, але іншу відповідь. Зберегти обидві відповіді як дві картки? «Ні» залишає лише відповідь набору.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 не вдалося прочитати знову, тому його не об’єднано.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 не об’єднано.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Картки об’єднано, але ці копії не вдалося перемістити до смітника, і вони лишилися поруч із набором:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Картки з %1 об’єднано, а копія лишилася поруч із набором.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>Файл набору %1 не існує.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>Файл набору %1 — посилання, яке інший користувач створив у загальнодоступній теці; Mnemoria не записує через нього.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>Файл набору %1 — посилання на файл, якого не існує.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>Система відмовилася записати файл набору %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Файл «%1» не існує.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>«%1» — тека або спеціальний файл, а не файл із картками.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>Файл «%1» завеликий для імпорту: понад %2 МБ.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Не вдалося прочитати файл «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Файл «%1» порожній.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>Файл «%1» не є текстовим файлом із картками.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Лапка, відкрита в рядку %1, ніде не закривається, тож картки після неї неможливо розрізнити.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>У файлі є рядки заголовка, але немає карток.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>У файлі немає карток.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>Файл для імпорту — це сам набір.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>Роздільник «%1» ніде не трапляється в «%2».</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Не вдалося прочитати файл набору %1.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Картки не імпортовано.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>Експорт перезаписав би сам набір.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>Набір не експортовано.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>У жодному рядку файлу немає стовпця %1 для запитань.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n звук</numerusform>
            <numerusform>%n звуки</numerusform>
            <numerusform>%n звуків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n звук</numerusform>
            <numerusform>%n звуки</numerusform>
            <numerusform>%n звуків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображень</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображення</numerusform>
            <numerusform>%n зображень</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Пропущено: %1 і %2 — набори зберігають лише текст</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Пропущено: %1 — набори зберігають лише текст</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 — це тека або спеціальний файл, а не файл набору.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>Файл набору %1 доступний лише для читання.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Інша копія Mnemoria саме змінює файл набору %1. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Назва %1 задовга для імені файлу.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>Файлу набору %1 більше немає в робочій теці.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Система повідомила: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 — посилання, яке інший користувач створив у теці, до якої можуть записувати інші. Mnemoria не змінює файл, на який воно вказує.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 — посилання на файл, якого не існує. Mnemoria не створює файли через посилання.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Системі не вдалося підтвердити, що зміну у файлі набору %1 записано на диск, тому її може бути втрачено в разі вимкнення живлення.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Запис на диск не підтверджено</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 більший за %2 МБ — набагато більший за будь-який набір карток, тому Mnemoria його не читає.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 містить двійкові дані, а не текст набору карток, тому Mnemoria його не читає.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 — це тека або спеціальний файл, а не звичайний файл.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Файл %1 доступний лише для читання.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Ім’я %1 задовге для імені файлу.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Теки файлу %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 — посилання, яке інший користувач створив у теці, куди можуть писати й інші. Mnemoria не пише через нього.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 — посилання на файл, якого не існує. Mnemoria не створює файли через посилання.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Системі не вдалося підтвердити, що файл %1 записано на диск, тому його може бути втрачено в разі вимкнення живлення.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>Система відмовилася записати файл %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Складіть картку по лінії так, щоб запитання й відповідь були назовні. За бажання обріжте зайвий папір.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Розріжте смужки за мітками, потім складіть кожну смужку по її лінії так, щоб запитання й відповідь були назовні.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Картка</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – сторінка %2 з %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Оцінити картку</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 Знову</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Забута: невдовзі показати знову</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Важко</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Пригадана з труднощами</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Добре</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Пригадана</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Легко</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Пригадана одразу</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Табуляція</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Крапка з комою</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Імпорт карток</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Картки з %1</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (little-endian)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (big-endian)</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Кодування:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Інший текст</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Текст роздільника</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Між &amp;запитанням і відповіддю:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>кінець рядка</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Боки в &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>До &amp;нового набору:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Назва нового набору</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>До в&amp;ідкритого набору</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Куди додати картки:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>І&amp;мпортувати</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Введіть текст між запитанням і відповіддю.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Буде додано %n картку; пропущено %1: повтори %2, порожні запитання %3</numerusform>
            <numerusform>Буде додано %n картки; пропущено %1: повтори %2, порожні запитання %3</numerusform>
            <numerusform>Буде додано %n карток; пропущено %1: повтори %2, порожні запитання %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (у першому МБ файлу; решту буде прочитано під час імпорту)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>Роздільник жодного разу не трапляється: кожна картка матиме порожню відповідь.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, символи, яких набір не може зберігати, %1 (буде запропоновано перевести набір в UTF-8)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Між ка&amp;ртками:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;Перший рядок — назви стовпців</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Стовпець запитання</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Сто&amp;впець запитання:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Стовпець відповіді</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Стовпець відпові&amp;ді:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Імпортуються лише стовпці запитання і відповіді; решта пропускаються.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>&amp;Бажане запам’ятовування...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>&amp;Нових карток на день...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Введіть ціле число від %1 до %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>Частка карток, які ви хочете пригадати, коли настане час їх повторити, у відсотках (від %1 до %2). Що більша частка, то раніше повертаються картки і то більше повторень. Зараз: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Бажане запам’ятовування</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Скільки нових карток на день додає «Повторити заплановані картки» (від 0 до %1). Зараз: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Нових карток на день</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>Показану картку буде видалено назавжди. Продовжити?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Увага!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>Картку не видалено: не вдалося перезаписати файл набору %1.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Не видалено</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Картку видалено!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Увага! Видалити набір карток %1?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Не вдалося видалити файл набору %1, тому набір залишається відкритим.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Набір карток видалено.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>Файл набору %1 не можна перемістити до смітника. Видалити його назавжди?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Ця картка задовга для редагування: бік, довший за %Ln символ, не можна повністю показати в полях редагування. Картка залишається без змін.</numerusform>
            <numerusform>Ця картка задовга для редагування: бік, довший за %Ln символи, не можна повністю показати в полях редагування. Картка залишається без змін.</numerusform>
            <numerusform>Ця картка задовга для редагування: бік, довший за %Ln символів, не можна повністю показати в полях редагування. Картка залишається без змін.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Задовга для редагування</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>І бік A, і бік B мають бути заповнені. Натисніть «Скасувати», щоб вийти без змін.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Важливо</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Зміни не збережено: їх не вдалося записати до файлу набору %1, у якому картка лишилася такою, як була.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Картку змінено, але у файлі набору %1 перед нею є порожній рядок або картка без запитання, тож змінену картку не буде показано під час відкриття набору.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Картку приховано</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Картку успішно змінено в наборі %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Жодну картку не показано: нема чого змінювати чи видаляти.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Немає картки</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>Картку %1 не можна змінити чи видалити: показати можна лише перші 1000 карток набору, а в полях картки досі картка 1000. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Картку не завантажено</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Додавання карток</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не збережено</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Не створено</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Введіть назву набору карток і натисніть «OK»</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Назва набору</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>Назва набору не може містити / чи \ і не може бути . чи .., бо кожен набір — це файл у робочій теці. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Такий файл уже існує. Додати до нього ще картки?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Дайте відповідь</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Не вдалося створити файл набору %1.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Картку успішно додано до набору %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Картку не збережено: її не вдалося записати до файлу набору %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Картку записано до файлу набору %1, але її не буде показано: порожній рядок або картка без запитання раніше у файлі обриває там набір.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Таке запитання вже є. Введіть інше запитання.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Картку не збережено: не вдалося прочитати файл набору %1, щоб перевірити, чи немає там такого самого запитання.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Ви нічого не ввели. Вийти?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Завершити додавання карток?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Картка</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Картка номер %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Усього карток:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Складіть картку по лінії. Якщо текст не видно, виберіть менший шрифт і надрукуйте знову. Зайвий папір можна обрізати.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Хвилинку, запуск швидкого показу…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>Картка, бік &amp;A</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Показати наступне запитання</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Картка, бік &amp;B</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Показати відповідь</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Іти</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Перейти до картки з цим номером</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Введіть номер картки</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Повільно вимк</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Без рук: картки повільно змінюються самі</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>&amp;Швидко вимк</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Без рук: картки швидко змінюються самі</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Навмання вимк</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Показувати картки у випадковому порядку</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Створіть свої картки нижче</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Змініть картку нижче</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Бік A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Бік B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>З&amp;берегти картку</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>З&amp;берегти</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Створити набір</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Відкрити набір</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Друкувати картку</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Зміни</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Редагувати картку</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Додати картку</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>В&amp;идалити картку</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Набір:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Запитання</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Бік A показаної картки</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Бік B показаної картки; порожній, доки його не покаже кнопка «Картка, бік B»</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Номер картки</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Повільний автопоказ</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Швидкий автопоказ</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Випадковий порядок</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>Номер показаної картки; 0 або нічого, якщо картку не показано</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Лінія згину</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Бік A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Запитання картки, не більше %Ln символу</numerusform>
            <numerusform>Запитання картки, не більше %Ln символів</numerusform>
            <numerusform>Запитання картки, не більше %Ln символів</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Бік B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Відповідь картки, не більше %Ln символу</numerusform>
            <numerusform>Відповідь картки, не більше %Ln символів</numerusform>
            <numerusform>Відповідь картки, не більше %Ln символів</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Додає введену картку в кінець файлу набору</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Спершу питає, потім закриває введення й показує останню картку набору</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Записує змінену картку до файлу набору, де вона стає останньою</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Закриває редагування без збереження й показує останню картку набору</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>&amp;Швидко увімк</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Повільно увімк</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Картки — автопоказ увімкнено</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Картки</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Набір карток</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>Файл не існує або розташований в іншій теці.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>У цьому файлі немає карток. Додати їх?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Картка номер %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Потрібно ввести номер картки</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Номер картки поза межами</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Поза межами</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Навмання увімк</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Картку не видалено: у файлі набору %1 більше немає картки в тому вигляді, у якому її було показано. Його змінила інша програма.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>Картку видалено.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Зміни не збережено: у файлі набору %1 більше немає картки в тому вигляді, у якому її було показано. Його змінила інша програма.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Картку змінено.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>&amp;Імпортувати картки…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Експортувати набір…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Друкувати &amp;набір…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Видалити &amp;набір</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Файл набору %1 створено.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Картку додано.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>Читання файлу набору %1 зупинилося після картки %2: наступний рядок порожній або містить картку без запитання, а на ньому набір закінчується.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>Читання файлу набору %1 зупинилося перед першою карткою: файл починається з порожнього рядка або картки без запитання, а на ньому набір закінчується.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Картки після нього залишаються у файлі, але не показуються; вилучіть порожній рядок (наприклад, у текстовому редакторі), щоб їх побачити.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Читання зупинено</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не вдалося намалювати сторінки</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Картки</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Не надруковано</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Не налаштовано принтер, на якому можна надрукувати картку. Зберегти її у файл PDF?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Друк картки</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>картка</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>Картку не надруковано: принтер не зміг її надрукувати.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>Набір не надруковано: не вдалося прочитати його файл.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>Набір не надруковано: у ньому немає карток.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Не налаштовано принтер, на якому можна надрукувати набір. Зберегти його у файл PDF?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Друк набору</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>Набір не надруковано: принтер не зміг його надрукувати.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>Файл PDF %1 не збережено: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не збережено</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Прогрес: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Картки до повторення в найближчі 30 днів</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Повторення за останні 30 днів</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>оцінок ще немає</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Нові картки: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>Вивчаються: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Вивчені: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>До повторення сьогодні: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>До повторення в найближчі 7 днів: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>До повторення в найближчі 30 днів: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Повторень за останні 30 днів: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Пригадано за останні 30 днів: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Друк набору</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Нещодавні на&amp;бори</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>Журнал повторень цього набору неможливо записати, тому оцінки не зберігаються. Навчання триває без оцінок.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Журнал повторень</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>Це була остання картка цього повторення. Можна й далі вільно вчити картки.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Повторення закінчено</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Зараз немає карток до повторення. Наступна буде до повторення %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Зараз немає карток до повторення.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Можна й далі вільно вчити картки.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Повторити заплановані картки</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>Минулого заняття жодна картка не отримала оцінку «Знову».</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Забуті картки</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>Журнал повторень цього набору, %1, — це тека або особливий файл, а не звичайний файл.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>Журнал повторень цього набору, %1, — це посилання, а журнал повторень ніколи не записується через посилання.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>Журнал повторень цього набору, %1, належить іншому користувачеві, у теці, куди можуть писати інші.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>Ім’я журналу повторень цього набору було б задовгим для файлової системи.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>Журнал повторень цього набору, %1, неможливо прочитати.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>Журнал повторень цього набору, %1, неможливо прочитати: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>Оцінювання вимкнено: оцінки не зберігалися б. Навчання триває.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Оцінювання вимкнено</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>залишилась %n</numerusform>
            <numerusform>залишилось %n</numerusform>
            <numerusform>залишилось %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Інша програма змінила файл набору %1, поки ви друкували; набір прочитано знову.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Інша програма змінила файл набору %1 після того, як його було прочитано, тому нічого не зроблено. Тепер показано набір у тому вигляді, в якому він є у файлі: перегляньте його й виберіть команду ще раз.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Набір змінено</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>Файлу набору %1 більше немає: інша програма перемістила, перейменувала або видалила його. Відкрийте його знову, коли він повернеться.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>Файл набору %1 замінено текою або спеціальним файлом, який не є набором. Відкрийте його знову, коли він знову стане файлом набору.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Інша програма змінила файл набору %1, і зараз його неможливо прочитати. Відкрийте його знову, коли його можна буде прочитати.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Інша програма змінила файл набору %1, і тепер у ньому немає жодної картки.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Інша програма змінила файл набору %1, і його прочитано знову; читання зупинилося після картки %2 на порожньому рядку або картці без запитання.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Інша програма змінила файл набору %1, і його прочитано знову; показаної картки в ньому більше немає, тому набір починається знову з картки 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Інша програма змінила файл набору %1, і його прочитано знову.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>&amp;Повторюваний порядок перемішування</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>Нав&amp;чання</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Повторити заплановані картки</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>&amp;Забуті картки</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>П&amp;рогрес...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>Введену картку не збережено. Закрити програму й втратити її?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не збережено</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Перевести набір в UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>Файл набору %1 збережено в кодуванні Windows-1252, у якому немає цих символів: %2

Перевести набір в UTF-8, де є символи будь-якої мови? Усі картки залишаться як є, але старі версії Mnemoria показуватимуть їх спотвореними. Якщо вибрати «Ні», картку не буде збережено, а набір залишиться як є.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Картку не збережено: файл набору %1 не вдалося перевести в UTF-8, він залишився таким, як був.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не збережено</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>Файл набору %1 переведено в UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Файл набору, який треба відкрити. Його тека стає робочою.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: лише один файл набору за раз</translation>
    </message>
</context>
</TS>
