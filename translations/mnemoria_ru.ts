<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Импорт карточек</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Экспорт набора</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Набор с именем %1 уже существует. Выберите другое имя или откройте этот набор и импортируйте карточки в него.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Импорт карточек…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Импортирована %n карточка; пропущено %1: повторы %2, пустые вопросы %3</numerusform>
            <numerusform>Импортировано %n карточки; пропущено %1: повторы %2, пустые вопросы %3</numerusform>
            <numerusform>Импортировано %n карточек; пропущено %1: повторы %2, пустые вопросы %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, символы, которые набор не может хранить, %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Перед ними стоит карточка с пустым вопросом, поэтому набор их не показывает.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Текст с разделителями-табуляциями для программ карточек</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Значения, разделённые запятыми, для электронных таблиц</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>Экспортирована %n карточка в %1</numerusform>
            <numerusform>Экспортировано %n карточки в %1</numerusform>
            <numerusform>Экспортировано %n карточек в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>Файл набора %1 хранится в кодировке Windows-1252, в которой нет символов %n из импортируемых карточек.

Перевести набор в UTF-8, где есть символы любого языка? Все карточки останутся как есть, но старые версии Mnemoria будут показывать их искажёнными. Если выбрать «Нет», эти карточки будут пропущены, а остальные импортированы.</numerusform>
            <numerusform>Файл набора %1 хранится в кодировке Windows-1252, в которой нет символов %n из импортируемых карточек.

Перевести набор в UTF-8, где есть символы любого языка? Все карточки останутся как есть, но старые версии Mnemoria будут показывать их искажёнными. Если выбрать «Нет», эти карточки будут пропущены, а остальные импортированы.</numerusform>
            <numerusform>Файл набора %1 хранится в кодировке Windows-1252, в которой нет символов %n из импортируемых карточек.

Перевести набор в UTF-8, где есть символы любого языка? Все карточки останутся как есть, но старые версии Mnemoria будут показывать их искажёнными. Если выбрать «Нет», эти карточки будут пропущены, а остальные импортированы.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Карточки импортированы.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 уже существует. Заменить?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Эта сторона содержит %1 символ; показано только её начало.</numerusform>
            <numerusform>Эта сторона содержит %1 символа; показано только её начало.</numerusform>
            <numerusform>Эта сторона содержит %1 символов; показано только её начало.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Размер шрифта</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>&amp;Мелкий шрифт</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>&amp;Средний шрифт</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Крупный шрифт</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>Очень к&amp;рупный шрифт</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>&amp;Огромный шрифт</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>&amp;Цвет шрифта</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Синий</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Красный</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Зелёный</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>&amp;Чёрный</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Печать набора</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Каждая карточка печатается полосой: вопрос и ответ по обе стороны от линии сгиба.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Карточек на странице:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Изучайте наборы карточек с вопросами и ответами.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Задания, выполняемые без окна:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>добавляет в набор карточки из файла CSV, текста с табуляциями или другого текстового файла (набор создаётся, если его нет)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>записывает набор как текст с табуляциями для других программ карточек или как CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>печатает весь набор листами для сгибания в файл PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Добавляет карточки из текстового файла в набор, указанный в --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>Набор, в который --import добавляет карточки.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Что разделяет вопрос и ответ (tab, comma, semicolon или любой текст); если не задано, угадывается.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Что разделяет карточки, если это не конец строки.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Записывает набор в файл, указанный в --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>Файл, который записывает --export.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv или csv; если не задано, по имени файла из --to.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Печатает набор листами для сгибания в файл PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Сколько карточек --print-pdf размещает на странице.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>Первая строка содержит названия столбцов и не является карточкой (без этого параметра --import читает каждую строку как карточку).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>Столбец вопроса и столбец ответа, считая с 1 (2,1 спрашивает второй столбец); без этого параметра — первые два столбца, которые не являются типом записи, колодой или метками.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 больше %2 МБ — слишком велик для копии набора; он не читается.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 — не файл набора.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 не удаётся прочитать.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n новая карточка, с другим ответом, чем в наборе: %2</numerusform>
            <numerusform>%1: %n новые карточки, с другим ответом, чем в наборе: %2</numerusform>
            <numerusform>%1: %n новых карточек, с другим ответом, чем в наборе: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Найдены конфликтные копии</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Оставлены как есть:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Программа синхронизации оставила рядом с файлом набора %1 конфликтные копии, но ни одну из них нельзя объединить.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Программа синхронизации оставила рядом с файлом набора %1 конфликтные копии:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Некоторые их карточки содержат символы, которые набор не может сохранить, поэтому набор будет преобразован в UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Объединить их с набором? Затем каждая объединённая копия отправится в корзину.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n карточка из копий имеет вопрос карточки набора, но другой ответ. Сохранить оба ответа как две карточки? «Нет» оставляет только ответ набора.</numerusform>
            <numerusform>%n карточки из копий имеют вопрос карточки набора, но другой ответ. Сохранить оба ответа как две карточки? «Нет» оставляет только ответ набора.</numerusform>
            <numerusform>%n карточек из копий имеют вопрос карточки набора, но другой ответ. Сохранить оба ответа как две карточки? «Нет» оставляет только ответ набора.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>%1 не удалось прочитать повторно, поэтому он не объединён.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 не объединён.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Карточки объединены, но эти копии не удалось переместить в корзину, и они остались рядом с набором:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Карточки из %1 объединены, а копия осталась рядом с набором.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>Файл набора %1 не существует.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>Файл набора %1 — ссылка, которую другой пользователь создал в общедоступной папке; Mnemoria не записывает через неё.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>Файл набора %1 — ссылка на несуществующий файл.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>Система отказалась записать файл набора %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Файл «%1» не существует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>«%1» — папка или специальный файл, а не файл с карточками.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>Файл «%1» слишком велик для импорта: больше %2 МБ.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать файл «%1».</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Файл «%1» пуст.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>Файл «%1» не является текстовым файлом с карточками.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Кавычка, открытая в строке %1, нигде не закрывается, поэтому карточки после неё невозможно разделить.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>В файле есть строки заголовка, но нет карточек.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>В файле нет карточек.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>Импортируемый файл — это сам набор.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>Разделитель «%1» нигде не встречается в «%2».</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Не удалось прочитать файл набора %1.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Карточки не импортированы.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>Экспорт перезаписал бы сам набор.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>Набор не экспортирован.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Ни в одной строке файла нет столбца %1 для вопросов.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n звук</numerusform>
            <numerusform>%n звука</numerusform>
            <numerusform>%n звуков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n звук</numerusform>
            <numerusform>%n звука</numerusform>
            <numerusform>%n звуков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n изображение</numerusform>
            <numerusform>%n изображения</numerusform>
            <numerusform>%n изображений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n изображение</numerusform>
            <numerusform>%n изображения</numerusform>
            <numerusform>%n изображений</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Пропущено: %1 и %2 — наборы хранят только текст</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Пропущено: %1 — наборы хранят только текст</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 — это папка или специальный файл, а не файл набора.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>Файл набора %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Другая копия Mnemoria сейчас изменяет файл набора %1. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Имя %1 слишком длинное для имени файла.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>Файла набора %1 больше нет в рабочей папке.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>Система сообщила: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 — ссылка, которую другой пользователь создал в папке, доступной для записи другим. Mnemoria не изменяет файл, на который она указывает.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 — ссылка на несуществующий файл. Mnemoria не создаёт файлы через ссылки.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Системе не удалось подтвердить, что изменение файла набора %1 записано на диск, поэтому оно может пропасть при отключении питания.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Запись на диск не подтверждена</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 больше %2 МБ — намного больше любого набора карточек, поэтому Mnemoria его не читает.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 содержит двоичные данные, а не текст набора карточек, поэтому Mnemoria его не читает.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 — это папка или специальный файл, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Файл %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Имя %1 слишком длинное для имени файла.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Папка файла %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 — ссылка, которую другой пользователь создал в папке, куда могут писать и другие. Mnemoria не пишет через неё.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 — ссылка на несуществующий файл. Mnemoria не создаёт файлы через ссылки.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>Системе не удалось подтвердить, что файл %1 записан на диск, поэтому он может пропасть при отключении питания.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>Система отказалась записать файл %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Сложите карточку по линии так, чтобы вопрос и ответ оказались снаружи. При желании обрежьте лишнюю бумагу.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Разрежьте полосы по меткам, затем сложите каждую полосу по её линии так, чтобы вопрос и ответ оказались снаружи.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – страница %2 из %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Оценить карточку</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 Снова</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Забыта: скоро показать снова</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Трудно</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Вспомнена с трудом</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Хорошо</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Вспомнена</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Легко</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Вспомнена сразу</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Импорт карточек</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Карточки из %1</translation>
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
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Другой текст</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Текст разделителя</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Между &amp;вопросом и ответом:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>конец строки</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Стороны в &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>В &amp;новый набор:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Имя нового набора</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>В &amp;открытый набор</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Куда добавить карточки:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Введите текст между вопросом и ответом.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Будет добавлена %n карточка; пропущено %1: повторы %2, пустые вопросы %3</numerusform>
            <numerusform>Будут добавлены %n карточки; пропущено %1: повторы %2, пустые вопросы %3</numerusform>
            <numerusform>Будет добавлено %n карточек; пропущено %1: повторы %2, пустые вопросы %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (в первом МБ файла; остальное читается при импорте)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>Разделитель ни разу не встречается: у каждой карточки будет пустой ответ.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, символы, которые набор не может хранить, %1 (будет предложено перевести набор в UTF-8)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Между ка&amp;рточками:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>&amp;Первая строка — названия столбцов</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Столбец вопроса</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Сто&amp;лбец вопроса:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Столбец ответа</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Столбец о&amp;твета:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Столбец %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Импортируются только столбцы вопроса и ответа; остальные пропускаются.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>&amp;Желаемое запоминание...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>&amp;Новых карточек в день...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>Доля карточек, которые вы хотите вспомнить, когда подойдёт срок их повторения, в процентах (от %1 до %2). Чем выше доля, тем раньше возвращаются карточки и тем больше повторений. Сейчас: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Желаемое запоминание</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Сколько новых карточек в день добавляет «Повторить карточки к сроку» (от 0 до %1). Сейчас: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Новых карточек в день</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>Показанная карточка будет удалена навсегда. Продолжить?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>Карточка не удалена: не удалось перезаписать файл набора %1.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Не удалено</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Карточка удалена!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Внимание! Удалить набор карточек %1?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Не удалось удалить файл набора %1, поэтому набор остаётся открытым.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Набор карточек удалён.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>Файл набора %1 нельзя переместить в корзину. Удалить его навсегда?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Эта карточка слишком длинная для правки: сторону длиннее %Ln символа нельзя целиком показать в полях правки. Карточка остаётся без изменений.</numerusform>
            <numerusform>Эта карточка слишком длинная для правки: сторону длиннее %Ln символов нельзя целиком показать в полях правки. Карточка остаётся без изменений.</numerusform>
            <numerusform>Эта карточка слишком длинная для правки: сторону длиннее %Ln символов нельзя целиком показать в полях правки. Карточка остаётся без изменений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Слишком длинная для правки</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>И сторона A, и сторона B должны быть заполнены. Нажмите «Отмена», чтобы выйти без изменений.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Важно</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Изменения не сохранены: их не удалось записать в файл набора %1, в котором карточка осталась прежней.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Карточка изменена, но в файле набора %1 перед ней есть пустая строка или карточка без вопроса, поэтому изменённая карточка не будет показана при открытии набора.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Карточка скрыта</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Карточка успешно изменена в наборе %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Ни одна карточка не показана: изменять или удалять нечего.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Нет карточки</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>Карточку %1 нельзя изменить или удалить: показать можно только первые 1000 карточек набора, а в полях карточки всё ещё карточка 1000. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Карточка не загружена</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Добавление карточек</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Не создано</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Введите имя набора карточек и нажмите «OK»</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Имя набора</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>Имя набора не может содержать / или \ и не может быть . или .., потому что каждый набор — это файл в рабочей папке. Выберите другое имя.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Такой файл уже существует. Добавить в него ещё карточки?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Ответьте</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Не удалось создать файл набора %1.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Карточка успешно добавлена в набор %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Карточка не сохранена: её не удалось записать в файл набора %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Карточка записана в файл набора %1, но не будет показана: пустая строка или карточка без вопроса раньше в файле обрывает там набор.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Такой вопрос уже есть. Введите другой вопрос.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Карточка не сохранена: не удалось прочитать файл набора %1, чтобы проверить, нет ли там такого же вопроса.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Вы ничего не ввели. Выйти?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Закончить добавление карточек?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Карточка номер %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Всего карточек:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Сложите карточку по линии. Если текст не виден, выберите шрифт помельче и напечатайте снова. Лишнюю бумагу можно обрезать.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Минутку, запуск быстрого показа…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>Карточка, сторона &amp;A</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Показать следующий вопрос</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Карточка, сторона &amp;B</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Показать ответ</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Идти</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Перейти к карточке с этим номером</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Введите номер карточки</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Медленно выкл</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Без рук: карточки медленно сменяются сами</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>&amp;Быстро выкл</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Без рук: карточки быстро сменяются сами</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Случайно выкл</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Показывать карточки в случайном порядке</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Создайте свои карточки ниже</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Измените карточку ниже</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Сторона A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Сторона B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>&amp;Закончить ввод</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Создать набор</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Открыть набор</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Печать карточки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Изменить карточку</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Добавить карточку</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>&amp;Удалить карточку</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Набор:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Сторона A показанной карточки</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Сторона B показанной карточки; пуста, пока её не покажет кнопка «Карточка, сторона B»</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Номер карточки</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Медленный автопоказ</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Быстрый автопоказ</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>Номер показанной карточки; 0 или ничего, если карточка не показана</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Линия сгиба</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Сторона A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Вопрос карточки, не более %Ln символа</numerusform>
            <numerusform>Вопрос карточки, не более %Ln символов</numerusform>
            <numerusform>Вопрос карточки, не более %Ln символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Сторона B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Ответ карточки, не более %Ln символа</numerusform>
            <numerusform>Ответ карточки, не более %Ln символов</numerusform>
            <numerusform>Ответ карточки, не более %Ln символов</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Добавляет введённую карточку в конец файла набора</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Сначала спрашивает, затем закрывает ввод и показывает последнюю карточку набора</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Записывает изменённую карточку в файл набора, где она становится последней</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Закрывает правку без сохранения и показывает последнюю карточку набора</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>&amp;Быстро вкл</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Медленно вкл</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Карточки — автопоказ включён</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Карточки</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Набор карточек</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>Файл не существует или находится в другой папке.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>В этом файле нет карточек. Добавить их?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Карточка номер %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Нужно ввести номер карточки</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Номер карточки вне диапазона</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Случайно вкл</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Карточка не удалена: в файле набора %1 больше нет карточки в том виде, в каком она была показана. Его изменила другая программа.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>Карточка удалена.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Изменения не сохранены: в файле набора %1 больше нет карточки в том виде, в каком она была показана. Его изменила другая программа.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Карточка изменена.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>&amp;Импорт карточек…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Экспорт набора…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Печать &amp;набора…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Удалить &amp;набор</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Файл набора %1 создан.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Карточка добавлена.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>Чтение файла набора %1 остановилось после карточки %2: следующая строка пуста или содержит карточку без вопроса, а на ней набор заканчивается.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>Чтение файла набора %1 остановилось перед первой карточкой: файл начинается с пустой строки или карточки без вопроса, а на ней набор заканчивается.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Карточки после неё остаются в файле, но не показываются; удалите пустую строку (например, в текстовом редакторе), чтобы их увидеть.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Чтение остановлено</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не удалось нарисовать страницы</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Не напечатано</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Не настроен принтер, на котором можно напечатать карточку. Сохранить её в файл PDF?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Печать карточки</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>карточка</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>Карточка не напечатана: принтеру не удалось её напечатать.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>Набор не напечатан: не удалось прочитать его файл.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>Набор не напечатан: в нём нет карточек.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Не настроен принтер, на котором можно напечатать набор. Сохранить его в файл PDF?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Печать набора</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>Набор не напечатан: принтеру не удалось его напечатать.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>Файл PDF %1 не сохранён: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не сохранено</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Прогресс: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Карточки к повторению в ближайшие 30 дней</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Повторения за последние 30 дней</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>оценок пока нет</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Новые карточки: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>Изучаются: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Выучены: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>К повторению сегодня: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>К повторению в ближайшие 7 дней: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>К повторению в ближайшие 30 дней: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Повторений за последние 30 дней: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Вспомнено за последние 30 дней: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Печать набора</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Н&amp;едавние наборы</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>Журнал повторений этого набора нельзя записать, поэтому оценки не сохраняются. Занятие продолжается без оценок.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Журнал повторений</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>Это была последняя карточка этого повторения. Можно и дальше свободно учить карточки.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Повторение закончено</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Сейчас нет карточек к повторению. Следующая будет к повторению %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Сейчас нет карточек к повторению.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Можно и дальше свободно учить карточки.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Повторить карточки к сроку</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>В прошлом занятии ни одна карточка не получила оценку «Снова».</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Забытые карточки</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>Журнал повторений этого набора, %1, — это папка или особый файл, а не обычный файл.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>Журнал повторений этого набора, %1, — это ссылка, а журнал повторений никогда не записывается через ссылку.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>Журнал повторений этого набора, %1, принадлежит другому пользователю, в папке, куда могут писать другие.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>Имя журнала повторений этого набора было бы слишком длинным для файловой системы.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>Журнал повторений этого набора, %1, нельзя прочитать.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>Журнал повторений этого набора, %1, нельзя прочитать: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>Оценивание выключено: оценки не сохранялись бы. Занятие продолжается.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Оценивание выключено</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>осталась %n</numerusform>
            <numerusform>осталось %n</numerusform>
            <numerusform>осталось %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Другая программа изменила файл набора %1, пока вы печатали; набор прочитан заново.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Другая программа изменила файл набора %1 после того, как он был прочитан, поэтому ничего не сделано. Теперь показан набор в том виде, в каком он записан в файле: посмотрите на него и выберите команду ещё раз.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Набор изменён</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>Файла набора %1 больше нет: другая программа переместила, переименовала или удалила его. Откройте его снова, когда он вернётся.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>Файл набора %1 заменён папкой или специальным файлом, который не является набором. Откройте его снова, когда он опять станет файлом набора.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Другая программа изменила файл набора %1, и сейчас его нельзя прочитать. Откройте его снова, когда его можно будет прочитать.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Другая программа изменила файл набора %1, и теперь в нём нет ни одной карточки.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Другая программа изменила файл набора %1, и он прочитан заново; чтение остановилось после карточки %2 на пустой строке или карточке без вопроса.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Другая программа изменила файл набора %1, и он прочитан заново; показанной карточки в нём больше нет, поэтому набор начинается снова с карточки 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Другая программа изменила файл набора %1, и он прочитан заново.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>&amp;Повторяемый порядок перемешивания</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>Об&amp;учение</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Повторить карточки к сроку</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>&amp;Забытые карточки</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>П&amp;рогресс...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>Введённая карточка не сохранена. Закрыть программу и потерять её?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не сохранено</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Перевести набор в UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>Файл набора %1 хранится в кодировке Windows-1252, в которой нет этих символов: %2

Перевести набор в UTF-8, где есть символы любого языка? Все карточки останутся как есть, но старые версии Mnemoria будут показывать их искажёнными. Если выбрать «Нет», карточка не сохранится, а набор останется как есть.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Карточка не сохранена: файл набора %1 не удалось перевести в UTF-8, он остался прежним.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>Файл набора %1 переведён в UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Файл набора, который нужно открыть. Его папка становится рабочей.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: только один файл набора за раз</translation>
    </message>
</context>
</TS>
