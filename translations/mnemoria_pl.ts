<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CardExchange</name>
    <message>
        <source>Import Cards</source>
        <translation>Importuj fiszki</translation>
    </message>
    <message>
        <source>Export Set</source>
        <translation>Eksportuj zestaw</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Fiszki</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>A set named %1 already exists. Choose another name, or open the set and import into it.</source>
        <translation>Zestaw o nazwie %1 już istnieje. Wybierz inną nazwę albo otwórz ten zestaw i zaimportuj fiszki do niego.</translation>
    </message>
    <message>
        <source>Importing cards...</source>
        <translation>Importowanie fiszek…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>%n cards imported; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Zaimportowano %n fiszkę; pominięto %1: duplikaty %2, puste pytania %3</numerusform>
            <numerusform>Zaimportowano %n fiszki; pominięto %1: duplikaty %2, puste pytania %3</numerusform>
            <numerusform>Zaimportowano %n fiszek; pominięto %1: duplikaty %2, puste pytania %3</numerusform>
        </translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1</source>
        <translation>, znaki, których zestaw nie może przechować %1</translation>
    </message>
    <message>
        <source>A card with an empty question comes before them, so the set does not show them.</source>
        <translation>Przed nimi jest fiszka z pustym pytaniem, więc zestaw ich nie pokazuje.</translation>
    </message>
    <message>
        <source>Tab-separated text for flashcard programs</source>
        <translation>Tekst rozdzielany tabulatorami dla programów do fiszek</translation>
    </message>
    <message>
        <source>Comma-separated values for spreadsheets</source>
        <translation>Wartości rozdzielane przecinkami dla arkuszy kalkulacyjnych</translation>
    </message>
    <message numerus="yes">
        <source>%n cards exported into %1</source>
        <translation>
            <numerusform>Wyeksportowano %n fiszkę do %1</numerusform>
            <numerusform>Wyeksportowano %n fiszki do %1</numerusform>
            <numerusform>Wyeksportowano %n fiszek do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The set file %1 is stored in Windows-1252, which cannot hold the characters of %n of the cards to import.

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, those cards are skipped and the others imported.</source>
        <translation>
            <numerusform>Plik zestawu %1 jest zapisany w kodowaniu Windows-1252, które nie obsługuje znaków %n z importowanych fiszek.

Przekształcić zestaw do UTF-8, które obsługuje każdy język? Wszystkie fiszki pozostaną bez zmian, ale starsze wersje Mnemorii pokażą je zniekształcone. Jeśli wybierzesz Nie, te fiszki zostaną pominięte, a pozostałe zaimportowane.</numerusform>
            <numerusform>Plik zestawu %1 jest zapisany w kodowaniu Windows-1252, które nie obsługuje znaków %n z importowanych fiszek.

Przekształcić zestaw do UTF-8, które obsługuje każdy język? Wszystkie fiszki pozostaną bez zmian, ale starsze wersje Mnemorii pokażą je zniekształcone. Jeśli wybierzesz Nie, te fiszki zostaną pominięte, a pozostałe zaimportowane.</numerusform>
            <numerusform>Plik zestawu %1 jest zapisany w kodowaniu Windows-1252, które nie obsługuje znaków %n z importowanych fiszek.

Przekształcić zestaw do UTF-8, które obsługuje każdy język? Wszystkie fiszki pozostaną bez zmian, ale starsze wersje Mnemorii pokażą je zniekształcone. Jeśli wybierzesz Nie, te fiszki zostaną pominięte, a pozostałe zaimportowane.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cards were imported.</source>
        <translation>Fiszki zostały zaimportowane.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić go?</translation>
    </message>
</context>
<context>
    <name>CardTextBox</name>
    <message numerus="yes">
        <source>This side holds %1 characters; only its beginning is shown.</source>
        <translation>
            <numerusform>Ta strona zawiera %1 znak; widać tylko jej początek.</numerusform>
            <numerusform>Ta strona zawiera %1 znaki; widać tylko jej początek.</numerusform>
            <numerusform>Ta strona zawiera %1 znaków; widać tylko jej początek.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardTextLook</name>
    <message>
        <source>F&amp;ont Size</source>
        <translation>&amp;Rozmiar czcionki</translation>
    </message>
    <message>
        <source>&amp;Small Font</source>
        <translation>&amp;Mała czcionka</translation>
    </message>
    <message>
        <source>&amp;Medium Font</source>
        <translation>Ś&amp;rednia czcionka</translation>
    </message>
    <message>
        <source>&amp;Large Font</source>
        <translation>&amp;Duża czcionka</translation>
    </message>
    <message>
        <source>L&amp;arger Font</source>
        <translation>&amp;Większa czcionka</translation>
    </message>
    <message>
        <source>La&amp;rgest Font</source>
        <translation>&amp;Największa czcionka</translation>
    </message>
    <message>
        <source>Fo&amp;nt Color</source>
        <translation>&amp;Kolor czcionki</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Niebieski</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Czerwony</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Zielony</translation>
    </message>
    <message>
        <source>B&amp;lack</source>
        <translation>Cza&amp;rny</translation>
    </message>
</context>
<context>
    <name>CardsPerPageDialog</name>
    <message>
        <source>Print Set</source>
        <translation>Drukuj zestaw</translation>
    </message>
    <message>
        <source>Each card is printed as a strip, its question and its answer on either side of a fold line.</source>
        <translation>Każda fiszka jest drukowana jako pasek, z pytaniem i odpowiedzią po obu stronach linii zgięcia.</translation>
    </message>
    <message>
        <source>Cards &amp;per page:</source>
        <translation>&amp;Fiszek na stronę:</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Study sets of question and answer flashcards.</source>
        <translation>Ucz się z zestawów fiszek z pytaniami i odpowiedziami.</translation>
    </message>
    <message>
        <source>Jobs that run without a window:</source>
        <translation>Zadania wykonywane bez okna:</translation>
    </message>
    <message>
        <source>adds the cards of a CSV, tab-separated or other text file to the set (made when missing)</source>
        <translation>dodaje do zestawu fiszki z pliku CSV, rozdzielanego tabulatorami lub innego pliku tekstowego (zestaw powstaje, gdy go brak)</translation>
    </message>
    <message>
        <source>writes the set as tab-separated text for other flashcard programs, or as CSV</source>
        <translation>zapisuje zestaw jako tekst rozdzielany tabulatorami dla innych programów do fiszek albo jako CSV</translation>
    </message>
    <message>
        <source>prints the whole set as fold sheets into a PDF file</source>
        <translation>drukuje cały zestaw jako arkusze do składania do pliku PDF</translation>
    </message>
    <message>
        <source>Adds the cards of the text file to the set named by --into.</source>
        <translation>Dodaje fiszki z pliku tekstowego do zestawu podanego w --into.</translation>
    </message>
    <message>
        <source>The set --import adds to.</source>
        <translation>Zestaw, do którego --import dodaje fiszki.</translation>
    </message>
    <message>
        <source>What separates question and answer (tab, comma, semicolon, or any text); guessed when not given.</source>
        <translation>Co oddziela pytanie od odpowiedzi (tab, comma, semicolon lub dowolny tekst); zgadywane, gdy nie podano.</translation>
    </message>
    <message>
        <source>What separates cards, when it is not a line end.</source>
        <translation>Co oddziela fiszki, gdy nie jest to koniec wiersza.</translation>
    </message>
    <message>
        <source>Writes the set into the file named by --to.</source>
        <translation>Zapisuje zestaw do pliku podanego w --to.</translation>
    </message>
    <message>
        <source>The file --export writes.</source>
        <translation>Plik, który zapisuje --export.</translation>
    </message>
    <message>
        <source>tsv or csv; from the name of the --to file when not given.</source>
        <translation>tsv lub csv; gdy nie podano, według nazwy pliku z --to.</translation>
    </message>
    <message>
        <source>Prints the set as fold sheets into a PDF file.</source>
        <translation>Drukuje zestaw jako arkusze do składania do pliku PDF.</translation>
    </message>
    <message>
        <source>How many cards --print-pdf puts on a page.</source>
        <translation>Ile fiszek --print-pdf umieszcza na stronie.</translation>
    </message>
    <message>
        <source>The first row names the columns and is no card (--import reads every row as a card unless told).</source>
        <translation>Pierwszy wiersz nazywa kolumny i nie jest fiszką (bez tej opcji --import czyta każdy wiersz jako fiszkę).</translation>
    </message>
    <message>
        <source>The question and the answer column, counted from 1 (2,1 asks the second column); the first two columns that are no note type, deck or tags when not given.</source>
        <translation>Kolumna pytania i kolumna odpowiedzi, liczone od 1 (2,1 pyta o drugą kolumnę); bez tej opcji dwie pierwsze kolumny, które nie są typem notatki, talią ani tagami.</translation>
    </message>
</context>
<context>
    <name>ConflictCopyMerger</name>
    <message>
        <source>%1 is larger than %2 MB, too large for a copy of a set; it is not read.</source>
        <translation>%1 ma ponad %2 MB, za dużo jak na kopię zestawu; nie zostanie wczytany.</translation>
    </message>
    <message>
        <source>%1 is not a set file.</source>
        <translation>%1 nie jest plikiem zestawu.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new flashcards, %2 with another answer than the set&apos;s</source>
        <translation>
            <numerusform>%1: %n nowa fiszka, z inną odpowiedzią niż w zestawie: %2</numerusform>
            <numerusform>%1: %n nowe fiszki, z inną odpowiedzią niż w zestawie: %2</numerusform>
            <numerusform>%1: %n nowych fiszek, z inną odpowiedzią niż w zestawie: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Conflict copies found</source>
        <translation>Znaleziono kopie konfliktowe</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Pozostawione bez zmian:</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it, but none of them can be merged.</source>
        <translation>Narzędzie synchronizacji zostawiło obok pliku zestawu %1 kopie konfliktowe, ale żadnej z nich nie da się scalić.</translation>
    </message>
    <message>
        <source>A sync tool left conflict copies of the set file %1 beside it:</source>
        <translation>Narzędzie synchronizacji zostawiło obok pliku zestawu %1 kopie konfliktowe:</translation>
    </message>
    <message>
        <source>Some of their flashcards hold characters the set cannot store, so the set will be converted to UTF-8.</source>
        <translation>Niektóre ich fiszki zawierają znaki, których zestaw nie może zapisać, więc zestaw zostanie przekształcony do UTF-8.</translation>
    </message>
    <message>
        <source>Do you want to merge them into the set? Each merged copy then goes to the trash.</source>
        <translation>Czy scalić je z zestawem? Każda scalona kopia trafi potem do kosza.</translation>
    </message>
    <message numerus="yes">
        <source>%n flashcards of the copies have the question of a flashcard of the set but another answer. Do you want to keep both answers, as two flashcards? No keeps only the set&apos;s answer.</source>
        <translation>
            <numerusform>%n fiszka z kopii ma pytanie fiszki z zestawu, ale inną odpowiedź. Czy zachować obie odpowiedzi jako dwie fiszki? Nie zachowuje tylko odpowiedź z zestawu.</numerusform>
            <numerusform>%n fiszki z kopii mają pytanie fiszki z zestawu, ale inną odpowiedź. Czy zachować obie odpowiedzi jako dwie fiszki? Nie zachowuje tylko odpowiedź z zestawu.</numerusform>
            <numerusform>%n fiszek z kopii ma pytanie fiszki z zestawu, ale inną odpowiedź. Czy zachować obie odpowiedzi jako dwie fiszki? Nie zachowuje tylko odpowiedź z zestawu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be read again, so it was not merged.</source>
        <translation>Nie można ponownie odczytać %1, więc nie został scalony.</translation>
    </message>
    <message>
        <source>%1 was not merged.</source>
        <translation>%1 nie został scalony.</translation>
    </message>
    <message>
        <source>The flashcards were merged, but these copies could not be moved to the trash and are still beside the set:</source>
        <translation>Fiszki zostały scalone, ale tych kopii nie udało się przenieść do kosza i nadal leżą obok zestawu:</translation>
    </message>
    <message>
        <source>The flashcards of %1 were merged, and the copy stays beside the set.</source>
        <translation>Fiszki z %1 zostały scalone, a kopia nadal leży obok zestawu.</translation>
    </message>
</context>
<context>
    <name>ExchangeMessages</name>
    <message>
        <source>The set file %1 does not exist.</source>
        <translation>Plik zestawu %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The set file %1 is a link that another user made in a folder open to others; Mnemoria does not write through it.</source>
        <translation>Plik zestawu %1 jest dowiązaniem, które inny użytkownik utworzył w folderze otwartym dla wszystkich; Mnemoria nie zapisuje przez nie.</translation>
    </message>
    <message>
        <source>The set file %1 is a link to a file that does not exist.</source>
        <translation>Plik zestawu %1 jest dowiązaniem do pliku, który nie istnieje.</translation>
    </message>
    <message>
        <source>The system refused to write the set file %1.</source>
        <translation>System odmówił zapisu pliku zestawu %1.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder or a special file, not a file of cards.</source>
        <translation>„%1” jest folderem lub plikiem specjalnym, a nie plikiem z fiszkami.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large to import: more than %2 MB.</source>
        <translation>Plik „%1” jest za duży do zaimportowania: ponad %2 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read.</source>
        <translation>Nie udało się odczytać pliku „%1”.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty.</source>
        <translation>Plik „%1” jest pusty.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a text file of cards.</source>
        <translation>Plik „%1” nie jest plikiem tekstowym z fiszkami.</translation>
    </message>
    <message>
        <source>A quote opened on line %1 is never closed, so the cards after it cannot be told apart.</source>
        <translation>Cudzysłów otwarty w wierszu %1 nigdy nie zostaje zamknięty, więc nie da się rozróżnić fiszek po nim.</translation>
    </message>
    <message>
        <source>The file holds header lines but no cards.</source>
        <translation>Plik zawiera wiersze nagłówka, ale żadnych fiszek.</translation>
    </message>
    <message>
        <source>The file holds no cards.</source>
        <translation>Plik nie zawiera żadnych fiszek.</translation>
    </message>
    <message>
        <source>The file to import is the set itself.</source>
        <translation>Plik do zaimportowania jest samym zestawem.</translation>
    </message>
    <message>
        <source>The separator &quot;%1&quot; never occurs in &quot;%2&quot;.</source>
        <translation>Separator „%1” nie występuje nigdzie w „%2”.</translation>
    </message>
    <message>
        <source>The set file %1 could not be read.</source>
        <translation>Nie udało się odczytać pliku zestawu %1.</translation>
    </message>
    <message>
        <source>The cards were not imported.</source>
        <translation>Fiszki nie zostały zaimportowane.</translation>
    </message>
    <message>
        <source>The export would overwrite the set itself.</source>
        <translation>Eksport nadpisałby sam zestaw.</translation>
    </message>
    <message>
        <source>The set was not exported.</source>
        <translation>Zestaw nie został wyeksportowany.</translation>
    </message>
    <message>
        <source>No row of the file has a column %1 for the questions.</source>
        <translation>Żaden wiersz pliku nie ma kolumny %1 na pytania.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound</source>
        <translation>
            <numerusform>%n dźwięk</numerusform>
            <numerusform>%n dźwięki</numerusform>
            <numerusform>%n dźwięków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sounds</source>
        <translation>
            <numerusform>%n dźwięk</numerusform>
            <numerusform>%n dźwięki</numerusform>
            <numerusform>%n dźwięków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n obraz</numerusform>
            <numerusform>%n obrazy</numerusform>
            <numerusform>%n obrazów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n obraz</numerusform>
            <numerusform>%n obrazy</numerusform>
            <numerusform>%n obrazów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 left out: sets hold text</source>
        <comment>sounds and pictures</comment>
        <translation>Pominięto: %1 i %2 (zestawy zawierają tylko tekst)</translation>
    </message>
    <message>
        <source>%1 left out: sets hold text</source>
        <comment>sounds or pictures</comment>
        <translation>Pominięto: %1 (zestawy zawierają tylko tekst)</translation>
    </message>
</context>
<context>
    <name>FailureReason</name>
    <message>
        <source>%1 is a folder or a special file, not a set file.</source>
        <translation>%1 jest folderem lub plikiem specjalnym, a nie plikiem zestawu.</translation>
    </message>
    <message>
        <source>The set file %1 is read-only.</source>
        <translation>Plik zestawu %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Another copy of Mnemoria is changing the set file %1 right now. Please try again in a moment.</source>
        <translation>Inna kopia programu Mnemoria właśnie zmienia plik zestawu %1. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Nazwa %1 jest za długa jak na nazwę pliku.</translation>
    </message>
    <message>
        <source>The set file %1 is no longer in the working folder.</source>
        <translation>Pliku zestawu %1 nie ma już w folderze roboczym.</translation>
    </message>
    <message>
        <source>The system reported: %1.</source>
        <translation>System zgłosił: %1.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not change the file it leads to.</source>
        <translation>%1 to dowiązanie utworzone przez innego użytkownika w folderze, do którego inni mogą zapisywać. Mnemoria nie zmienia pliku, na który ono wskazuje.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 to dowiązanie do pliku, który nie istnieje. Mnemoria nie tworzy plików przez dowiązania.</translation>
    </message>
    <message>
        <source>The system could not confirm that the change to the set file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>System nie mógł potwierdzić, że zmiana w pliku zestawu %1 trafiła na dysk, więc może zostać utracona przy zaniku zasilania.</translation>
    </message>
    <message>
        <source>Not Confirmed on Disk</source>
        <translation>Niepotwierdzone na dysku</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, far larger than any set of cards, so Mnemoria does not read it.</source>
        <translation>%1 ma ponad %2 MB, znacznie więcej niż jakikolwiek zestaw fiszek, więc Mnemoria go nie odczytuje.</translation>
    </message>
    <message>
        <source>%1 holds binary data, not the text of a set of cards, so Mnemoria does not read it.</source>
        <translation>%1 zawiera dane binarne, a nie tekst zestawu fiszek, więc Mnemoria go nie odczytuje.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>%1 is a folder or a special file, not an ordinary file.</source>
        <translation>%1 jest folderem lub plikiem specjalnym, a nie zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Plik %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The name %1 is too long for a file name.</source>
        <translation>Nazwa %1 jest za długa jak na nazwę pliku.</translation>
    </message>
    <message>
        <source>The folder of %1 does not exist.</source>
        <translation>Folder pliku %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a link that another user made in a folder that others may write to. Mnemoria does not write through it.</source>
        <translation>%1 jest dowiązaniem utworzonym przez innego użytkownika w folderze, do którego inni mogą zapisywać. Mnemoria nie zapisuje przez nie.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist. Mnemoria does not create files through links.</source>
        <translation>%1 jest dowiązaniem do pliku, który nie istnieje. Mnemoria nie tworzy plików przez dowiązania.</translation>
    </message>
    <message>
        <source>The system could not confirm that the file %1 reached the disk, so it may be lost if the power fails.</source>
        <translation>System nie mógł potwierdzić, że plik %1 trafił na dysk, więc może zostać utracony przy zaniku zasilania.</translation>
    </message>
    <message>
        <source>The system refused to write the file %1.</source>
        <translation>System odmówił zapisania pliku %1.</translation>
    </message>
</context>
<context>
    <name>FoldSheet</name>
    <message>
        <source>Fold the flashcard along the line, with the question and the answer on the outside. Trim off excess paper if desired.</source>
        <translation>Złóż fiszkę wzdłuż linii, pytaniem i odpowiedzią na zewnątrz. W razie potrzeby obetnij nadmiar papieru.</translation>
    </message>
    <message>
        <source>Cut the strips apart at the marks, then fold each strip along its line, with the question and the answer on the outside.</source>
        <translation>Rozetnij paski przy znacznikach, a potem złóż każdy pasek wzdłuż jego linii, pytaniem i odpowiedzią na zewnątrz.</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Fiszka</translation>
    </message>
    <message>
        <source>%1 – page %2 of %3</source>
        <translation>%1 – strona %2 z %3</translation>
    </message>
</context>
<context>
    <name>GradeBar</name>
    <message>
        <source>Grade the card</source>
        <translation>Oceń fiszkę</translation>
    </message>
    <message>
        <source>&amp;1 Again</source>
        <translation>&amp;1 Jeszcze raz</translation>
    </message>
    <message>
        <source>Forgotten: show it again soon</source>
        <translation>Zapomniana: pokaż ją wkrótce znowu</translation>
    </message>
    <message>
        <source>&amp;2 Hard</source>
        <translation>&amp;2 Trudne</translation>
    </message>
    <message>
        <source>Recalled with difficulty</source>
        <translation>Przypomniana z trudem</translation>
    </message>
    <message>
        <source>&amp;3 Good</source>
        <translation>&amp;3 Dobre</translation>
    </message>
    <message>
        <source>Recalled</source>
        <translation>Przypomniana</translation>
    </message>
    <message>
        <source>&amp;4 Easy</source>
        <translation>&amp;4 Łatwe</translation>
    </message>
    <message>
        <source>Recalled at once</source>
        <translation>Przypomniana od razu</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importuj fiszki</translation>
    </message>
    <message>
        <source>Cards from %1</source>
        <translation>Fiszki z %1</translation>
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
        <translation>&amp;Kodowanie:</translation>
    </message>
    <message>
        <source>Other text</source>
        <translation>Inny tekst</translation>
    </message>
    <message>
        <source>Separator text</source>
        <translation>Tekst separatora</translation>
    </message>
    <message>
        <source>&amp;Between question and answer:</source>
        <translation>Między &amp;pytaniem a odpowiedzią:</translation>
    </message>
    <message>
        <source>a line end</source>
        <translation>koniec wiersza</translation>
    </message>
    <message>
        <source>Sides are &amp;HTML</source>
        <translation>Strony w &amp;HTML</translation>
    </message>
    <message>
        <source>Into a &amp;new set:</source>
        <translation>Do &amp;nowego zestawu:</translation>
    </message>
    <message>
        <source>Name of the new set</source>
        <translation>Nazwa nowego zestawu</translation>
    </message>
    <message>
        <source>Into the set on &amp;display</source>
        <translation>Do &amp;wyświetlanego zestawu</translation>
    </message>
    <message>
        <source>Cards go:</source>
        <translation>Dokąd trafią fiszki:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Type the text between question and answer.</source>
        <translation>Wpisz tekst oddzielający pytanie od odpowiedzi.</translation>
    </message>
    <message numerus="yes">
        <source>%n cards will be added; %1 skipped: duplicates %2, empty questions %3</source>
        <translation>
            <numerusform>Zostanie dodana %n fiszka; pominięte %1: duplikaty %2, puste pytania %3</numerusform>
            <numerusform>Zostaną dodane %n fiszki; pominięte %1: duplikaty %2, puste pytania %3</numerusform>
            <numerusform>Zostanie dodanych %n fiszek; pominięte %1: duplikaty %2, puste pytania %3</numerusform>
        </translation>
    </message>
    <message>
        <source> (in the first MB of the file; the rest is read when importing)</source>
        <translation> (w pierwszym MB pliku; resztę odczyta import)</translation>
    </message>
    <message>
        <source>The separator never occurs: every card gets an empty answer.</source>
        <translation>Separator nigdzie nie występuje: każda fiszka dostanie pustą odpowiedź.</translation>
    </message>
    <message>
        <source>, characters the set cannot hold %1 (you will be asked whether to convert the set to UTF-8 for them)</source>
        <translation>, znaki, których zestaw nie może przechować %1 (pojawi się pytanie, czy przekształcić zestaw do UTF-8)</translation>
    </message>
    <message>
        <source>Between c&amp;ards:</source>
        <translation>Między &amp;fiszkami:</translation>
    </message>
    <message>
        <source>&amp;First row names the columns</source>
        <translation>Pie&amp;rwszy wiersz nazywa kolumny</translation>
    </message>
    <message>
        <source>Question column</source>
        <translation>Kolumna pytania</translation>
    </message>
    <message>
        <source>&amp;Question column:</source>
        <translation>Kolumna p&amp;ytania:</translation>
    </message>
    <message>
        <source>Answer column</source>
        <translation>Kolumna odpowiedzi</translation>
    </message>
    <message>
        <source>Ans&amp;wer column:</source>
        <translation>Kolumna &amp;odpowiedzi:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Only the question and answer columns are imported; the others are ignored.</source>
        <translation>Importowane są tylko kolumny pytania i odpowiedzi; pozostałe są pomijane.</translation>
    </message>
</context>
<context>
    <name>LearningSettings</name>
    <message>
        <source>Desired Re&amp;tention...</source>
        <translation>Pożądana &amp;retencja...</translation>
    </message>
    <message>
        <source>&amp;New Cards per Day...</source>
        <translation>&amp;Nowe fiszki dziennie...</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>The share of cards you want to recall when they fall due, in percent (%1 to %2). A higher share brings cards back sooner and means more reviews. Now: %3.</source>
        <translation>Odsetek fiszek, które chcesz pamiętać, gdy przyjdzie czas ich powtórki, w procentach (od %1 do %2). Wyższy odsetek sprowadza fiszki wcześniej i oznacza więcej powtórek. Teraz: %3.</translation>
    </message>
    <message>
        <source>Desired Retention</source>
        <translation>Pożądana retencja</translation>
    </message>
    <message>
        <source>How many new cards Review Due Cards brings each day (0 to %1). Now: %2.</source>
        <translation>Ile nowych fiszek dziennie dokłada „Powtórz zaległe fiszki” (od 0 do %1). Teraz: %2.</translation>
    </message>
    <message>
        <source>New Cards per Day</source>
        <translation>Nowe fiszki dziennie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Flashcard displayed will be permanently removed. Would you like to continue?</source>
        <translation>Wyświetlona fiszka zostanie trwale usunięta. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Caution!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 could not be rewritten.</source>
        <translation>Fiszka nie została usunięta: nie udało się ponownie zapisać pliku zestawu %1.</translation>
    </message>
    <message>
        <source>Not Deleted</source>
        <translation>Nie usunięto</translation>
    </message>
    <message>
        <source>Flashcard deleted!</source>
        <translation>Fiszka usunięta!</translation>
    </message>
    <message>
        <source>Caution! Do You Want To Delete %1 Flashcard Set?</source>
        <translation>Uwaga! Czy chcesz usunąć zestaw fiszek %1?</translation>
    </message>
    <message>
        <source>The set file %1 could not be deleted, so the set stays open.</source>
        <translation>Nie udało się usunąć pliku zestawu %1, więc zestaw pozostaje otwarty.</translation>
    </message>
    <message>
        <source>Flashcard Set Deleted.</source>
        <translation>Zestaw fiszek usunięty.</translation>
    </message>
    <message>
        <source>The set file %1 cannot be moved to the trash. Do you want to delete it for good?</source>
        <translation>Pliku zestawu %1 nie można przenieść do kosza. Czy chcesz usunąć go na zawsze?</translation>
    </message>
    <message numerus="yes">
        <source>This flashcard is too long to edit: a side of more than %Ln characters cannot be shown whole in the edit boxes. The flashcard stays as it is.</source>
        <translation>
            <numerusform>Ta fiszka jest za długa do edycji: strony mającej ponad %Ln znak nie da się w całości pokazać w polach edycji. Fiszka pozostaje bez zmian.</numerusform>
            <numerusform>Ta fiszka jest za długa do edycji: strony mającej ponad %Ln znaki nie da się w całości pokazać w polach edycji. Fiszka pozostaje bez zmian.</numerusform>
            <numerusform>Ta fiszka jest za długa do edycji: strony mającej ponad %Ln znaków nie da się w całości pokazać w polach edycji. Fiszka pozostaje bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too Long To Edit</source>
        <translation>Za długa do edycji</translation>
    </message>
    <message>
        <source>Both Side A and Side B must contain content. Click the exit button to leave without making changes.</source>
        <translation>Zarówno strona A, jak i strona B muszą mieć treść. Kliknij „Anuluj”, aby wyjść bez wprowadzania zmian.</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message>
        <source>Your changes were not saved: they could not be written to the set file %1, which still holds the flashcard as it was.</source>
        <translation>Zmiany nie zostały zapisane: nie udało się ich zapisać w pliku zestawu %1, który nadal zawiera fiszkę w poprzedniej postaci.</translation>
    </message>
    <message>
        <source>Your flashcard was edited, but the set file %1 holds a blank line or a card without a question before it, so the edited card will not be shown when the set is opened.</source>
        <translation>Fiszka została zmieniona, ale plik zestawu %1 zawiera przed nią pusty wiersz lub fiszkę bez pytania, więc zmieniona fiszka nie będzie widoczna po otwarciu zestawu.</translation>
    </message>
    <message>
        <source>Flashcard Hidden</source>
        <translation>Fiszka ukryta</translation>
    </message>
    <message>
        <source>Your Flashcard Was Edited Successfully In Flashard Set %1</source>
        <translation>Fiszka została pomyślnie zmieniona w zestawie %1</translation>
    </message>
    <message>
        <source>No flashcard is on display: there is nothing to change or delete.</source>
        <translation>Nie jest wyświetlana żadna fiszka: nie ma czego zmienić ani usunąć.</translation>
    </message>
    <message>
        <source>No Flashcard</source>
        <translation>Brak fiszki</translation>
    </message>
    <message>
        <source>Flashcard %1 cannot be changed or deleted: only the first 1000 flashcards of a set can be shown, and the card boxes still show flashcard 1000. Nothing was changed.</source>
        <translation>Fiszki %1 nie można zmienić ani usunąć: można wyświetlić tylko pierwsze 1000 fiszek zestawu, a pola fiszki nadal pokazują fiszkę 1000. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Flashcard Not Loaded</source>
        <translation>Fiszka niewczytana</translation>
    </message>
    <message>
        <source>Add Flashcards</source>
        <translation>Dodawanie fiszek</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>Not Created</source>
        <translation>Nie utworzono</translation>
    </message>
    <message>
        <source>Give your flashcard set a name and click OK</source>
        <translation>Nadaj nazwę zestawowi fiszek i kliknij OK</translation>
    </message>
    <message>
        <source>Flashcard Set Name</source>
        <translation>Nazwa zestawu</translation>
    </message>
    <message>
        <source>A set name cannot contain / or \ and cannot be . or .. because every set is a file in the working folder. Please choose another name.</source>
        <translation>Nazwa zestawu nie może zawierać / ani \ ani być . lub .., ponieważ każdy zestaw jest plikiem w folderze roboczym. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>That file already exists. Would you like to add more flashcards to it?</source>
        <translation>Ten plik już istnieje. Czy chcesz dodać do niego kolejne fiszki?</translation>
    </message>
    <message>
        <source>Please Reply</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>The set file %1 could not be created.</source>
        <translation>Nie udało się utworzyć pliku zestawu %1.</translation>
    </message>
    <message>
        <source>Your Flashcard Was Entered Successfully Into Flash Set %1</source>
        <translation>Fiszka została pomyślnie dodana do zestawu %1</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: it could not be written to the set file %1.</source>
        <translation>Fiszka nie została zapisana: nie udało się jej zapisać w pliku zestawu %1.</translation>
    </message>
    <message>
        <source>Your flashcard was written to the set file %1, but it will not be shown: a blank line or a card without a question earlier in the file ends the set there.</source>
        <translation>Fiszka została zapisana w pliku zestawu %1, ale nie będzie widoczna: pusty wiersz lub fiszka bez pytania wcześniej w pliku kończy tam zestaw.</translation>
    </message>
    <message>
        <source>Duplicate question. Please type a different question.</source>
        <translation>Takie pytanie już jest. Wpisz inne pytanie.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be read to look for the same question.</source>
        <translation>Fiszka nie została zapisana: nie udało się odczytać pliku zestawu %1, aby poszukać tego samego pytania.</translation>
    </message>
    <message>
        <source>You have not entered any data, would you like to exit?</source>
        <translation>Nic nie wpisano. Czy chcesz wyjść?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit adding flashcards?</source>
        <translation>Czy na pewno chcesz zakończyć dodawanie fiszek?</translation>
    </message>
    <message>
        <source>Flashcard</source>
        <translation>Fiszka</translation>
    </message>
    <message>
        <source>Flash Card Number %1</source>
        <translation>Fiszka numer %1</translation>
    </message>
    <message>
        <source>Total Flashcards In Set:</source>
        <translation>Fiszek razem:</translation>
    </message>
    <message>
        <source>Fold the flashcard using the line as a guide. If text is not displayed try using a smaller font size then print again. Trim off excess paper if desired.</source>
        <translation>Złóż fiszkę wzdłuż linii. Jeśli brakuje tekstu, wybierz mniejszą czcionkę i wydrukuj ponownie. W razie potrzeby obetnij nadmiar papieru.</translation>
    </message>
    <message>
        <source>One Moment Adjusting Fast Strobe...</source>
        <translation>Chwila, włączam szybki pokaz…</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;A</source>
        <translation>Fiszka – strona &amp;A</translation>
    </message>
    <message>
        <source>View Next Question</source>
        <translation>Pokaż następne pytanie</translation>
    </message>
    <message>
        <source>Flashcard Side &amp;B</source>
        <translation>Fiszka – strona &amp;B</translation>
    </message>
    <message>
        <source>View Answer</source>
        <translation>Pokaż odpowiedź</translation>
    </message>
    <message>
        <source>&amp;Jump</source>
        <translation>&amp;Idź</translation>
    </message>
    <message>
        <source>Jump To Flashcards</source>
        <translation>Przejdź do fiszki o tym numerze</translation>
    </message>
    <message>
        <source>Enter Flashcard Number</source>
        <translation>Wpisz numer fiszki</translation>
    </message>
    <message>
        <source>S&amp;low Strobe Off</source>
        <translation>&amp;Wolno: wył.</translation>
    </message>
    <message>
        <source>Hands Free Slow Strobe Mode</source>
        <translation>Bez użycia rąk: fiszki zmieniają się same, powoli</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe Off</source>
        <translation>&amp;Szybko: wył.</translation>
    </message>
    <message>
        <source>Hands Free Fast Strobe Mode</source>
        <translation>Bez użycia rąk: fiszki zmieniają się same, szybko</translation>
    </message>
    <message>
        <source>&amp;Shuffle Off</source>
        <translation>&amp;Losowo: wył.</translation>
    </message>
    <message>
        <source>Shuffle Flashcards</source>
        <translation>Tasuj fiszki</translation>
    </message>
    <message>
        <source>Create Your Own Flashcards Below</source>
        <translation>Utwórz poniżej własne fiszki</translation>
    </message>
    <message>
        <source>Edit Flashcard Below</source>
        <translation>Edytuj fiszkę poniżej</translation>
    </message>
    <message>
        <source>Add Side A</source>
        <translation>Strona A</translation>
    </message>
    <message>
        <source>Add Side B</source>
        <translation>Strona B</translation>
    </message>
    <message>
        <source>E&amp;xit Input Screen</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Save This Flashcard</source>
        <translation>Zapi&amp;sz fiszkę</translation>
    </message>
    <message>
        <source>S&amp;ave Edit</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Ex&amp;it</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Create New Set</source>
        <translation>&amp;Nowy zestaw</translation>
    </message>
    <message>
        <source>&amp;Open Flashcard Set</source>
        <translation>&amp;Otwórz zestaw</translation>
    </message>
    <message>
        <source>&amp;Print Flashcard</source>
        <translation>&amp;Drukuj fiszkę</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Edit Flashcard</source>
        <translation>&amp;Edytuj fiszkę</translation>
    </message>
    <message>
        <source>&amp;Add Flashcard</source>
        <translation>&amp;Dodaj fiszkę</translation>
    </message>
    <message>
        <source>&amp;Delete Flashcard</source>
        <translation>&amp;Usuń fiszkę</translation>
    </message>
    <message>
        <source>Flashcard Set:</source>
        <translation>Zestaw:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Side A of the flashcard on display</source>
        <translation>Strona A wyświetlanej fiszki</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Side B of the flashcard on display, empty until Flashcard Side B shows it</source>
        <translation>Strona B wyświetlanej fiszki, pusta, dopóki „Fiszka – strona B” jej nie pokaże</translation>
    </message>
    <message>
        <source>Flashcard number</source>
        <translation>Numer fiszki</translation>
    </message>
    <message>
        <source>Slow Strobe</source>
        <translation>Wolny pokaz</translation>
    </message>
    <message>
        <source>Fast Strobe</source>
        <translation>Szybki pokaz</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Tasowanie</translation>
    </message>
    <message>
        <source>The number of the flashcard on display, 0 or nothing when none is shown</source>
        <translation>Numer wyświetlanej fiszki; 0 lub nic, gdy żadna nie jest pokazana</translation>
    </message>
    <message>
        <source>Fold line</source>
        <translation>Linia zgięcia</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Strona A</translation>
    </message>
    <message numerus="yes">
        <source>The question of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Pytanie fiszki, najwyżej %Ln znak</numerusform>
            <numerusform>Pytanie fiszki, najwyżej %Ln znaki</numerusform>
            <numerusform>Pytanie fiszki, najwyżej %Ln znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Strona B</translation>
    </message>
    <message numerus="yes">
        <source>The answer of the flashcard, up to %Ln characters</source>
        <translation>
            <numerusform>Odpowiedź fiszki, najwyżej %Ln znak</numerusform>
            <numerusform>Odpowiedź fiszki, najwyżej %Ln znaki</numerusform>
            <numerusform>Odpowiedź fiszki, najwyżej %Ln znaków</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds the typed flashcard to the end of the set file</source>
        <translation>Dodaje wpisaną fiszkę na końcu pliku zestawu</translation>
    </message>
    <message>
        <source>Asks first, then leaves the input screen and shows the last flashcard of the set</source>
        <translation>Najpierw pyta, potem kończy dodawanie i pokazuje ostatnią fiszkę zestawu</translation>
    </message>
    <message>
        <source>Writes the changed flashcard into the set file, where it becomes the last flashcard</source>
        <translation>Zapisuje zmienioną fiszkę w pliku zestawu, gdzie staje się ostatnią fiszką</translation>
    </message>
    <message>
        <source>Leaves the edit screen without saving and shows the last flashcard of the set</source>
        <translation>Kończy edycję bez zapisywania i pokazuje ostatnią fiszkę zestawu</translation>
    </message>
    <message>
        <source>Fas&amp;t Strobe On</source>
        <translation>&amp;Szybko: wł.</translation>
    </message>
    <message>
        <source>S&amp;low Strobe On</source>
        <translation>&amp;Wolno: wł.</translation>
    </message>
    <message>
        <source>Corvanta Flashcards Auto Strobe Mode On</source>
        <translation>Corvanta Fiszki – automatyczny pokaz włączony</translation>
    </message>
    <message>
        <source>Corvanta Flashcards</source>
        <translation>Corvanta Fiszki</translation>
    </message>
    <message>
        <source>Flashcard Set</source>
        <translation>Zestaw fiszek</translation>
    </message>
    <message>
        <source>File does not exist or is located in another directory.</source>
        <translation>Plik nie istnieje lub znajduje się w innym folderze.</translation>
    </message>
    <message>
        <source>There are no flashcards in this file. Would you like to add to it?</source>
        <translation>Ten plik nie zawiera fiszek. Czy chcesz je dodać?</translation>
    </message>
    <message>
        <source>Flashcard Number %1</source>
        <translation>Fiszka numer %1</translation>
    </message>
    <message>
        <source>You must enter a flashcard number</source>
        <translation>Musisz wpisać numer fiszki</translation>
    </message>
    <message>
        <source>Flashcard number out of range</source>
        <translation>Numer fiszki poza zakresem</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>&amp;Shuffle On</source>
        <translation>&amp;Losowo: wł.</translation>
    </message>
    <message>
        <source>The flashcard was not deleted: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Fiszka nie została usunięta: plik zestawu %1 nie zawiera już fiszki w postaci, w jakiej była wyświetlana. Został zmieniony przez inny program.</translation>
    </message>
    <message>
        <source>The flashcard was deleted.</source>
        <translation>Fiszka została usunięta.</translation>
    </message>
    <message>
        <source>Your changes were not saved: the set file %1 no longer holds the flashcard as it was shown. It was changed by another program.</source>
        <translation>Zmiany nie zostały zapisane: plik zestawu %1 nie zawiera już fiszki w postaci, w jakiej była wyświetlana. Został zmieniony przez inny program.</translation>
    </message>
    <message>
        <source>Your flashcard was edited.</source>
        <translation>Fiszka została zmieniona.</translation>
    </message>
    <message>
        <source>&amp;Import Cards...</source>
        <translation>&amp;Importuj fiszki…</translation>
    </message>
    <message>
        <source>&amp;Export Set...</source>
        <translation>&amp;Eksportuj zestaw…</translation>
    </message>
    <message>
        <source>Print &amp;Set...</source>
        <translation>Drukuj &amp;zestaw…</translation>
    </message>
    <message>
        <source>Delete Flashcard &amp;Set</source>
        <translation>Usuń &amp;zestaw</translation>
    </message>
    <message>
        <source>The set file %1 was created.</source>
        <translation>Utworzono plik zestawu %1.</translation>
    </message>
    <message>
        <source>Your flashcard was added.</source>
        <translation>Fiszka została dodana.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped after flashcard %2: the next line is blank or holds a flashcard without a question, and a set ends there.</source>
        <translation>Odczyt pliku zestawu %1 zatrzymał się po fiszce %2: następny wiersz jest pusty lub zawiera fiszkę bez pytania, a tam zestaw się kończy.</translation>
    </message>
    <message>
        <source>Reading the set file %1 stopped before its first flashcard: the file begins with a blank line or a flashcard without a question, and a set ends there.</source>
        <translation>Odczyt pliku zestawu %1 zatrzymał się przed pierwszą fiszką: plik zaczyna się od pustego wiersza lub fiszki bez pytania, a tam zestaw się kończy.</translation>
    </message>
    <message>
        <source>The flashcards after it stay in the file but are not shown; remove the blank line (in a text editor, for example) to see them.</source>
        <translation>Fiszki po nim zostają w pliku, ale nie są pokazywane; usuń pusty wiersz (na przykład w edytorze tekstu), aby je zobaczyć.</translation>
    </message>
    <message>
        <source>Reading Stopped</source>
        <translation>Odczyt przerwany</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>the pages could not be drawn</source>
        <translation>nie udało się narysować stron</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Flashcards</source>
        <translation>Fiszki</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Nie wydrukowano</translation>
    </message>
    <message>
        <source>No printer is set up to print the flashcard on. Save it as a PDF file instead?</source>
        <translation>Nie skonfigurowano drukarki, na której można wydrukować fiszkę. Czy zamiast tego zapisać ją jako plik PDF?</translation>
    </message>
    <message>
        <source>Print Flashcard</source>
        <translation>Drukuj fiszkę</translation>
    </message>
    <message>
        <source>flashcard</source>
        <translation>fiszka</translation>
    </message>
    <message>
        <source>The flashcard was not printed: the printer could not print it.</source>
        <translation>Fiszka nie została wydrukowana: drukarka nie mogła jej wydrukować.</translation>
    </message>
    <message>
        <source>The set was not printed: its file could not be read.</source>
        <translation>Zestaw nie został wydrukowany: nie udało się odczytać jego pliku.</translation>
    </message>
    <message>
        <source>The set was not printed: it holds no cards.</source>
        <translation>Zestaw nie został wydrukowany: nie zawiera żadnych fiszek.</translation>
    </message>
    <message>
        <source>No printer is set up to print the set on. Save it as a PDF file instead?</source>
        <translation>Nie skonfigurowano drukarki, na której można wydrukować zestaw. Czy zamiast tego zapisać go jako plik PDF?</translation>
    </message>
    <message>
        <source>Print Set</source>
        <translation>Drukuj zestaw</translation>
    </message>
    <message>
        <source>The set was not printed: the printer could not print it.</source>
        <translation>Zestaw nie został wydrukowany: drukarka nie mogła go wydrukować.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not saved: %2</source>
        <translation>Plik PDF %1 nie został zapisany: %2</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nie zapisano</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Progress: %1</source>
        <translation>Postępy: %1</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Cards due in the next 30 days</source>
        <translation>Fiszki do powtórki w ciągu najbliższych 30 dni</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days</source>
        <translation>Powtórki z ostatnich 30 dni</translation>
    </message>
    <message>
        <source>no grades yet</source>
        <translation>jeszcze bez ocen</translation>
    </message>
    <message>
        <source>New cards: %1</source>
        <translation>Nowe fiszki: %1</translation>
    </message>
    <message>
        <source>Learning: %1</source>
        <translation>W trakcie nauki: %1</translation>
    </message>
    <message>
        <source>Known: %1</source>
        <translation>Opanowane: %1</translation>
    </message>
    <message>
        <source>Due today: %1</source>
        <translation>Do powtórki dziś: %1</translation>
    </message>
    <message>
        <source>Due in the next 7 days: %1</source>
        <translation>Do powtórki w ciągu 7 dni: %1</translation>
    </message>
    <message>
        <source>Due in the next 30 days: %1</source>
        <translation>Do powtórki w ciągu 30 dni: %1</translation>
    </message>
    <message>
        <source>Reviews in the last 30 days: %1</source>
        <translation>Powtórki z ostatnich 30 dni: %1</translation>
    </message>
    <message>
        <source>Recalled in the last 30 days: %1</source>
        <translation>Przypomniane w ostatnich 30 dniach: %1</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Print Set</source>
        <translation>Drukuj zestaw</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>RecentSets</name>
    <message>
        <source>&amp;Recent Sets</source>
        <translation>Os&amp;tatnie zestawy</translation>
    </message>
</context>
<context>
    <name>ReviewCommands</name>
    <message>
        <source>The review log of this set cannot be written, so grades are not kept. Studying goes on without grading.</source>
        <translation>Nie można zapisać dziennika powtórek tego zestawu, więc oceny nie są zachowywane. Nauka trwa dalej bez oceniania.</translation>
    </message>
    <message>
        <source>Review Log</source>
        <translation>Dziennik powtórek</translation>
    </message>
    <message>
        <source>That was the last card of this review. You can go on studying the cards freely.</source>
        <translation>To była ostatnia fiszka tej powtórki. Możesz dalej uczyć się fiszek swobodnie.</translation>
    </message>
    <message>
        <source>Review Finished</source>
        <translation>Powtórka zakończona</translation>
    </message>
    <message>
        <source>No card is due now. The next card is due on %1.</source>
        <translation>Teraz żadna fiszka nie czeka na powtórkę. Następna będzie do powtórki %1.</translation>
    </message>
    <message>
        <source>No card is due now.</source>
        <translation>Teraz żadna fiszka nie czeka na powtórkę.</translation>
    </message>
    <message>
        <source>You can go on studying the cards freely.</source>
        <translation>Możesz dalej uczyć się fiszek swobodnie.</translation>
    </message>
    <message>
        <source>Review Due Cards</source>
        <translation>Powtórz zaległe fiszki</translation>
    </message>
    <message>
        <source>No card was graded Again in the last session.</source>
        <translation>W ostatniej sesji żadna fiszka nie dostała oceny „Jeszcze raz”.</translation>
    </message>
    <message>
        <source>Missed Cards</source>
        <translation>Zapomniane fiszki</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a folder or a special file, not an ordinary file.</source>
        <translation>Dziennik powtórek tego zestawu, %1, jest folderem lub plikiem specjalnym, a nie zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, is a link, and a review log is never written through a link.</source>
        <translation>Dziennik powtórek tego zestawu, %1, jest dowiązaniem, a dziennik powtórek nigdy nie jest zapisywany przez dowiązanie.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, belongs to another user, in a folder others can write to.</source>
        <translation>Dziennik powtórek tego zestawu, %1, należy do innego użytkownika, w folderze, w którym inni mogą zapisywać.</translation>
    </message>
    <message>
        <source>The name of this set&apos;s review log would be too long for the file system.</source>
        <translation>Nazwa dziennika powtórek tego zestawu byłaby za długa dla systemu plików.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read.</source>
        <translation>Nie można odczytać dziennika powtórek tego zestawu, %1.</translation>
    </message>
    <message>
        <source>The review log of this set, %1, cannot be read: %2.</source>
        <translation>Nie można odczytać dziennika powtórek tego zestawu, %1: %2.</translation>
    </message>
    <message>
        <source>Grading is off: grades would not be kept. Studying goes on.</source>
        <translation>Ocenianie jest wyłączone: oceny nie byłyby zachowane. Nauka trwa dalej.</translation>
    </message>
    <message>
        <source>Grading Off</source>
        <translation>Ocenianie wyłączone</translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <comment>cards of the review still to grade</comment>
        <translation>
            <numerusform>została %n</numerusform>
            <numerusform>zostały %n</numerusform>
            <numerusform>zostało %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetFollower</name>
    <message>
        <source>The set file %1 was changed by another program while you typed; the set has been read again.</source>
        <translation>Inny program zmienił plik zestawu %1 podczas pisania; zestaw został wczytany ponownie.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program since it was read, so nothing was done. The set on display is now what the file holds: look at it and choose the command again.</source>
        <translation>Inny program zmienił plik zestawu %1 od czasu jego wczytania, więc nic nie zostało zrobione. Wyświetlany zestaw jest teraz taki, jak w pliku: sprawdź go i wybierz polecenie ponownie.</translation>
    </message>
    <message>
        <source>Set Changed</source>
        <translation>Zestaw zmieniony</translation>
    </message>
    <message>
        <source>The set file %1 is gone: another program moved, renamed or deleted it. Open it again once it is back.</source>
        <translation>Pliku zestawu %1 już nie ma: inny program go przeniósł, zmienił jego nazwę lub go usunął. Otwórz go ponownie, gdy wróci.</translation>
    </message>
    <message>
        <source>The set file %1 was replaced by a folder or a special file, which is no set. Open it again once it is a set file.</source>
        <translation>Plik zestawu %1 został zastąpiony folderem lub plikiem specjalnym, który nie jest zestawem. Otwórz go ponownie, gdy znów będzie plikiem zestawu.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and cannot be read now. Open it again once it can be read.</source>
        <translation>Inny program zmienił plik zestawu %1 i teraz nie można go odczytać. Otwórz go ponownie, gdy będzie można go odczytać.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and holds no flashcard now.</source>
        <translation>Inny program zmienił plik zestawu %1 i teraz nie zawiera on żadnej fiszki.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; reading stopped after flashcard %2 at a blank line or a flashcard without a question.</source>
        <translation>Inny program zmienił plik zestawu %1 i został on wczytany ponownie; czytanie zatrzymało się po fiszce %2 na pustym wierszu lub fiszce bez pytania.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again; the flashcard on display is no longer in it, so the set starts again at flashcard 1.</source>
        <translation>Inny program zmienił plik zestawu %1 i został on wczytany ponownie; wyświetlanej fiszki już w nim nie ma, więc zestaw zaczyna się znów od fiszki 1.</translation>
    </message>
    <message>
        <source>The set file %1 was changed by another program and has been read again.</source>
        <translation>Inny program zmienił plik zestawu %1 i został on wczytany ponownie.</translation>
    </message>
</context>
<context>
    <name>ShuffleChoice</name>
    <message>
        <source>&amp;Repeatable Shuffle Order</source>
        <translation>&amp;Powtarzalna kolejność tasowania</translation>
    </message>
</context>
<context>
    <name>StudyMenu</name>
    <message>
        <source>St&amp;udy</source>
        <translation>&amp;Nauka</translation>
    </message>
    <message>
        <source>&amp;Review Due Cards</source>
        <translation>&amp;Powtórz zaległe fiszki</translation>
    </message>
    <message>
        <source>&amp;Missed Cards</source>
        <translation>&amp;Zapomniane fiszki</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>P&amp;ostępy...</translation>
    </message>
</context>
<context>
    <name>TypedTextGuard</name>
    <message>
        <source>The flashcard you typed has not been saved. Do you want to close the program and lose it?</source>
        <translation>Wpisana fiszka nie została zapisana. Czy zamknąć program i ją utracić?</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nie zapisano</translation>
    </message>
</context>
<context>
    <name>Utf8Conversion</name>
    <message>
        <source>Convert Set to UTF-8</source>
        <translation>Przekształć zestaw do UTF-8</translation>
    </message>
    <message>
        <source>The set file %1 is stored in Windows-1252, which cannot hold these characters: %2

Convert the set to UTF-8, which holds every language? All its cards stay as they are, but older copies of Mnemoria would show them garbled. If you choose No, your flashcard is not saved and the set stays as it is.</source>
        <translation>Plik zestawu %1 jest zapisany w kodowaniu Windows-1252, które nie obsługuje tych znaków: %2

Przekształcić zestaw do UTF-8, które obsługuje każdy język? Wszystkie fiszki pozostaną bez zmian, ale starsze wersje Mnemorii pokażą je zniekształcone. Jeśli wybierzesz Nie, fiszka nie zostanie zapisana, a zestaw pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Your flashcard was not saved: the set file %1 could not be converted to UTF-8, and it is as it was.</source>
        <translation>Fiszka nie została zapisana: nie udało się przekształcić pliku zestawu %1 do UTF-8 i pozostał on bez zmian.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>The set file %1 was converted to UTF-8.</source>
        <translation>Plik zestawu %1 został przekształcony do UTF-8.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A set file to open. Its folder becomes the working folder.</source>
        <translation>Plik zestawu do otwarcia. Jego folder staje się folderem roboczym.</translation>
    </message>
    <message>
        <source>mnemoria: one set file at a time</source>
        <translation>mnemoria: tylko jeden plik zestawu naraz</translation>
    </message>
</context>
</TS>
