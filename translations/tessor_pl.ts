<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Setup</name>
    <message>
        <source>Install Tessor</source>
        <translation>Instalacja programu Tessor</translation>
    </message>
    <message>
        <source>Licence Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuję</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Installation Directory</source>
        <translation>Folder instalacji</translation>
    </message>
    <message>
        <source>Directory to install Tessor :</source>
        <translation>Folder instalacji programu Tessor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Exit Install</source>
        <translation>Przerwij instalację</translation>
    </message>
    <message>
        <source>Disk Space Required</source>
        <translation>Wymagane miejsce na dysku</translation>
    </message>
    <message>
        <source>This Tessor installation requires</source>
        <translation>Ta instalacja programu Tessor wymaga</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>of disk space.</source>
        <translation>miejsca na dysku.</translation>
    </message>
    <message>
        <source>The available space on drive</source>
        <translation>Wolne miejsce na dysku</translation>
    </message>
    <message>
        <source>is</source>
        <translation>wynosi</translation>
    </message>
    <message>
        <source>Installing Files</source>
        <translation>Instalowanie plików</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>Zapisywanie:</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Ten plik już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>&amp;Tak dla wszystkich</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>&amp;Nie dla wszystkich</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>N&amp;ie</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>T&amp;ak</translation>
    </message>
    <message>
        <source>An existing copy of Tessor has been detected.
It will be updated to the latest version.</source>
        <translation>Wykryto istniejącą kopię programu Tessor.
Zostanie ona zaktualizowana do najnowszej wersji.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Missing installation file: %s</source>
        <translation>Brak pliku instalacyjnego: %s</translation>
    </message>
    <message>
        <source>A drive must be specified.</source>
        <translation>Należy podać dysk.</translation>
    </message>
    <message>
        <source>Failed to create directory %s.</source>
        <translation>Nie udało się utworzyć folderu %s.</translation>
    </message>
    <message>
        <source>Invalid drive: %s.</source>
        <translation>Nieprawidłowy dysk: %s.</translation>
    </message>
    <message>
        <source>Tessor requires %s Mb free disk space.
The space available on this drive is only %s Mb.
Do you want to exit Setup?</source>
        <translation>Tessor wymaga %s MB wolnego miejsca na dysku.
Na tym dysku dostępne jest tylko %s MB.
Czy chcesz zakończyć instalację?</translation>
    </message>
    <message>
        <source>The files installed so far will be deleted if
you exit before the installation is complete.</source>
        <translation>Dotychczas zainstalowane pliki zostaną usunięte,
jeśli zakończysz przed ukończeniem instalacji.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: błąd pliku: %s</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Błąd pliku: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Nieznany błąd uniemożliwił pomyślne
ukończenie operacji na pliku %s.</translation>
    </message>
    <message>
        <source>Shortcut to %s</source>
        <translation>Skrót do %s</translation>
    </message>
    <message>
        <source>Uninstall %s</source>
        <translation>Odinstaluj %s</translation>
    </message>
    <message>
        <source>%s Help</source>
        <translation>Pomoc programu %s</translation>
    </message>
    <message>
        <source>Tessor Filter File</source>
        <translation>Plik filtrów Tessor</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalacja zakończona</translation>
    </message>
    <message>
        <source>Tessor has been installed in %s.</source>
        <translation>Program Tessor został zainstalowany w %s.</translation>
    </message>
    <message>
        <source>Tessor in %s has been updated to this version.</source>
        <translation>Program Tessor w %s został zaktualizowany do tej wersji.</translation>
    </message>
    <message>
        <source>the applications menu (folder &quot;%s&quot;)</source>
        <translation>menu aplikacji (folder „%s”)</translation>
    </message>
    <message>
        <source>, the Tessor launcher on the desktop</source>
        <translation>, skrótu Tessor na pulpicie</translation>
    </message>
    <message>
        <source>Start it from %s, or with the command %s.</source>
        <translation>Uruchom go z %s lub poleceniem %s.</translation>
    </message>
    <message>
        <source>Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).</source>
        <translation>Twoje loterie, historie losowań, filtry i zestawy zakładów są przechowywane w %s (w $TESSOR_HOME, jeśli jest ustawione).</translation>
    </message>
    <message>
        <source>each user&apos;s ~/.local/share/Tessor</source>
        <translation>folderze ~/.local/share/Tessor każdego użytkownika</translation>
    </message>
    <message>
        <source>To remove Tessor, choose &quot;%s&quot; in the applications menu or run %s. Your data files are kept.</source>
        <translation>Aby usunąć program Tessor, wybierz „%s” w menu aplikacji lub uruchom %s. Twoje pliki danych zostaną zachowane.</translation>
    </message>
    <message>
        <source>&amp;Start Tessor</source>
        <translation>&amp;Uruchom Tessor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>Tessor</name>
    <message>
        <source>Winning Numbers</source>
        <translation>Wylosowane liczby</translation>
    </message>
    <message>
        <source>Winning Bonus Numbers</source>
        <translation>Wylosowane liczby dodatkowe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Liczby</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;ary</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>&amp;Pary</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Trójki</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Statystyka dla kuli</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Zastosuj do kuli</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Zestawy wygrywające</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>&amp;Poprzedni zestaw</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>&amp;Następny zestaw</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>Za&amp;blokuj</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Dodaj zakłady</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Zestaw</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Nie więcej niż</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>i co najmniej</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Zestaw &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Zestaw &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Zestaw &amp;3</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Nowa para</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Nowa &amp;trójka</translation>
    </message>
    <message>
        <source>Select up to 5 bankers</source>
        <translation>Wybierz do 5 pewniaków</translation>
    </message>
    <message>
        <source>If no bonus ball is selected, lines are built from the full range of bonus numbers.</source>
        <translation>Jeśli nie wybrano liczby dodatkowej, zakłady są tworzone z pełnego zakresu liczb dodatkowych.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Losowania</translation>
    </message>
    <message>
        <source>&amp;Copy Sets</source>
        <translation>&amp;Kopiuj zestawy</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Zapisz &amp;obraz...</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Zapisz obraz wykresu</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Obraz PNG (*.png);;Obraz SVG (*.svg)</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Błąd pliku: %s</translation>
    </message>
    <message>
        <source>Zoom is offered for the numbers charts only: choose &quot;Numbers&quot; to zoom.</source>
        <translation>Powiększenie jest dostępne tylko dla wykresów liczb: wybierz „Liczby”.</translation>
    </message>
    <message>
        <source>Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.</source>
        <translation>Powiększenie wymaga, by każdy słupek liczył co najmniej 2, a słupki się różniły: wybierz więcej losowań.</translation>
    </message>
    <message>
        <source>Spreads the bars between the lowest and the highest count.</source>
        <translation>Rozkłada słupki między najmniejszą a największą liczbą.</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Dodaj parę liczb</translation>
    </message>
    <message>
        <source>Add a Number Triad</source>
        <translation>Dodaj trójkę liczb</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <translation>Wprowadź wartość prawidłową dla tej loterii.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <translation>Nie można wprowadzić tej samej liczby dwa razy.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Draws still to process: %d</source>
        <translation>Losowania do przetworzenia: %d</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Wczytaj zestaw</translation>
    </message>
    <message>
        <source>Numbers
in set</source>
        <translation>Liczby
w zestawie</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Pokryte
kumulacje</translation>
    </message>
    <message>
        <source>Draw history</source>
        <translation>Historia losowań</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Define hot filters</source>
        <translation>Określ gorące filtry</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter</source>
        <translation>Jeśli od ostatniego wylosowania filtra</translation>
    </message>
    <message>
        <source>was last drawn, then it is &apos;Hot&apos; if N is</source>
        <translation>minęło N losowań, jest on „gorący”, gdy N</translation>
    </message>
    <message>
        <source>greater than expected by:</source>
        <translation>przekracza wartość oczekiwaną o:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>procent.</translation>
    </message>
    <message>
        <source>Accept entries which fail up to</source>
        <translation>Przyjmuj zakłady niespełniające do</translation>
    </message>
    <message>
        <source>categories from</source>
        <translation>kategorii z</translation>
    </message>
    <message>
        <source>Filters failed</source>
        <translation>Niespełnione filtry</translation>
    </message>
    <message>
        <source>Jackpots</source>
        <translation>Kumulacje</translation>
    </message>
    <message>
        <source>Filters
in set</source>
        <translation>Filtry
w zestawie</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Wczytaj filtry</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Ustaw...</translation>
    </message>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtry wygrywające – ustawienia</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Opieraj filtry wygrywające na</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Za&amp;stosuj</translation>
    </message>
    <message>
        <source>Tessor</source>
        <translation>Tessor</translation>
    </message>
    <message>
        <source>%s &lt;%d&gt;</source>
        <translation>%s &lt;%d&gt;</translation>
    </message>
    <message>
        <source>Error initialising Tessor</source>
        <translation>Błąd uruchamiania programu Tessor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Lottery line builder</source>
        <translation>Generator zakładów loteryjnych</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Wersja %s</translation>
    </message>
    <message>
        <source>Save changes to filter set
&apos;%s&apos; ?</source>
        <translation>Zapisać zmiany w zestawie filtrów
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Load lines</source>
        <translation>Wczytaj zakłady</translation>
    </message>
    <message>
        <source>Loaded Filters</source>
        <translation>Wczytane filtry</translation>
    </message>
    <message>
        <source>Save changes to line set
&apos;%s&apos; ?</source>
        <translation>Zapisać zmiany w zestawie zakładów
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Zapisać zmiany w </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nie zapisuj</translation>
    </message>
    <message>
        <source>The numbers drawn change, so the current lines no longer fit the lottery
and will be removed. Save the lines &apos;%s&apos; first?</source>
        <translation>Zmienia się liczba losowanych liczb, więc bieżące zakłady nie pasują już do loterii
i zostaną usunięte. Czy najpierw zapisać zakłady &apos;%s&apos;?</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The file has been set aside as %s; the lottery opens without them.</source>
        <translation>Filtry i zakłady zachowane z poprzedniego razu (%s) są uszkodzone.
Plik odłożono jako %s; loteria zostanie otwarta bez nich.</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The lottery opens without them.</source>
        <translation>Filtry i zakłady zachowane z poprzedniego razu (%s) są uszkodzone.
Loteria zostanie otwarta bez nich.</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <translation>Serwer nie odpowiada od 30 sekund.
Może być zajęty. Możesz poczekać
na odpowiedź lub zamknąć program teraz i spróbować później.

Wybierz Tak, aby zakończyć teraz.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>&amp;Przenoszenie plików</translation>
    </message>
    <message>
        <source>Download Lotte&amp;ry Data</source>
        <translation>Pob&amp;ierz dane loterii</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>&amp;Drukuj zakłady</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Drukuj &amp;statystyki</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltry</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Zakłady</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Date F&amp;ormat</source>
        <translation>F&amp;ormat daty</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>Otwórz &amp;loterię</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Edytuj loterię</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>No&amp;wa loteria</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Otwórz plik &amp;filtrów</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>N&amp;owy plik filtrów</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>&amp;Eksportuj plik roboczy</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importuj plik roboczy</translation>
    </message>
    <message>
        <source>&amp;Current Lottery Only</source>
        <translation>Tylko &amp;bieżąca loteria</translation>
    </message>
    <message>
        <source>&amp;All Lotteries</source>
        <translation>&amp;Wszystkie loterie</translation>
    </message>
    <message>
        <source>&amp;New Lotteries</source>
        <translation>&amp;Nowe loterie</translation>
    </message>
    <message>
        <source>Update &amp;Source...</source>
        <translation>Ź&amp;ródło danych...</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Wyślij do &amp;drukarki</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Zapisz do &amp;pliku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>Kreator &amp;szybkiego startu</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtry &amp;gorące i zimne</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Gorące z&amp;estawy liczb</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>&amp;Usuń bieżące filtry</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Wczytaj zestaw &amp;filtrów</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>Usuń zestaw filtró&amp;w</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Wczytaj zestaw &amp;zakładów</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>&amp;Usuń zestaw zakładów</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Zapisz bieżące filtry</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Zapisz bieżące z&amp;akłady</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Ed&amp;ytor zakładów</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;DD/MM/RRRR</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/DD/RRRR</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Analizator zakładów</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>&amp;Wylosowane liczby</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Filtry wygr&amp;ywające</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Okno f&amp;iltrów</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Statystyka &amp;grup</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Statystyka &amp;losowań</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Statystyka li&amp;czb</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>&amp;Pary liczb</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>&amp;Trójki liczb</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Im&amp;portuj historię losowań</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>E&amp;ksportuj historię losowań</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Kaskadowo</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Sąsiadująco</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Pasek narzędzi &amp;standardowy</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>Pasek &amp;narzędzi losowań</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Indeks...</translation>
    </message>
    <message>
        <source>The &amp;Filters Window</source>
        <translation>Okno &amp;filtrów</translation>
    </message>
    <message>
        <source>&amp;Working Files</source>
        <translation>Pliki &amp;robocze</translation>
    </message>
    <message>
        <source>&amp;Building Lines</source>
        <translation>&amp;Tworzenie zakładów</translation>
    </message>
    <message>
        <source>The Line &amp;Analyser</source>
        <translation>&amp;Analizator zakładów</translation>
    </message>
    <message>
        <source>The &amp;Line Editor</source>
        <translation>Ed&amp;ytor zakładów</translation>
    </message>
    <message>
        <source>&amp;Downloading Lottery Data</source>
        <translation>&amp;Pobieranie danych loterii</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>Prze&amp;wodnik</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>&amp;O programie Tessor...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Otwórz inną loterię</translation>
    </message>
    <message>
        <source>Change the settings and coupon layout of the current lottery</source>
        <translation>Zmień ustawienia i układ kuponu bieżącej loterii</translation>
    </message>
    <message>
        <source>Define a new lottery</source>
        <translation>Zdefiniuj nową loterię</translation>
    </message>
    <message>
        <source>Use another filter file</source>
        <translation>Użyj innego pliku filtrów</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Rozpocznij nowy plik filtrów</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Skopiuj plik roboczy do innego folderu</translation>
    </message>
    <message>
        <source>Copy a working file from another folder</source>
        <translation>Skopiuj plik roboczy z innego folderu</translation>
    </message>
    <message>
        <source>Add past draws from a text file to the history</source>
        <translation>Dodaj do historii minione losowania z pliku tekstowego</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Zapisz minione losowania do pliku tekstowego</translation>
    </message>
    <message>
        <source>Download the latest results of the current lottery</source>
        <translation>Pobierz najnowsze wyniki bieżącej loterii</translation>
    </message>
    <message>
        <source>Download the latest results of every lottery held</source>
        <translation>Pobierz najnowsze wyniki wszystkich posiadanych loterii</translation>
    </message>
    <message>
        <source>Download lotteries that are not held yet</source>
        <translation>Pobierz loterie, których jeszcze nie ma</translation>
    </message>
    <message>
        <source>Choose the web server or folder lottery data are downloaded from</source>
        <translation>Wybierz serwer WWW lub folder, z którego są pobierane dane loterii</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Drukuj bieżące zakłady</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Zapisz bieżące zakłady do pliku tekstowego</translation>
    </message>
    <message>
        <source>Print these statistics</source>
        <translation>Drukuj tę statystykę</translation>
    </message>
    <message>
        <source>Write these statistics to a text file</source>
        <translation>Zapisz tę statystykę do pliku tekstowego</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Zakończ program</translation>
    </message>
    <message>
        <source>Build lines in a few steps with the quick start wizard</source>
        <translation>Utwórz zakłady w kilku krokach za pomocą kreatora szybkiego startu</translation>
    </message>
    <message>
        <source>Load the hot, cold or neutral groups as filters</source>
        <translation>Wczytaj grupy gorące, zimne lub neutralne jako filtry</translation>
    </message>
    <message>
        <source>Load number sets from the clipboard</source>
        <translation>Wczytaj zestawy liczb ze schowka</translation>
    </message>
    <message>
        <source>Remove every filter from the filters window</source>
        <translation>Usuń wszystkie filtry z okna filtrów</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Wczytaj zapisany zestaw filtrów</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Usuń zapisany zestaw filtrów</translation>
    </message>
    <message>
        <source>Load a saved set of lines.</source>
        <translation>Wczytaj zapisany zestaw zakładów.</translation>
    </message>
    <message>
        <source>Delete a previously saved set of lines.</source>
        <translation>Usuń wcześniej zapisany zestaw zakładów.</translation>
    </message>
    <message>
        <source>Save the current filters as a filter set</source>
        <translation>Zapisz bieżące filtry jako zestaw filtrów</translation>
    </message>
    <message>
        <source>Save the current set of lines.</source>
        <translation>Zapisz bieżący zestaw zakładów.</translation>
    </message>
    <message>
        <source>Edit the current set of lines.</source>
        <translation>Edytuj bieżący zestaw zakładów.</translation>
    </message>
    <message>
        <source>Show dates as day/month/year</source>
        <translation>Pokazuj daty jako dzień/miesiąc/rok</translation>
    </message>
    <message>
        <source>Show dates as month/day/year</source>
        <translation>Pokazuj daty jako miesiąc/dzień/rok</translation>
    </message>
    <message>
        <source>Open or close the line analyser</source>
        <translation>Otwórz lub zamknij analizator zakładów</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Przeglądaj i edytuj minione losowania</translation>
    </message>
    <message>
        <source>Show how often each number has been drawn</source>
        <translation>Pokaż, ile razy wylosowano każdą liczbę</translation>
    </message>
    <message>
        <source>Find the filter sets that recent draws passed</source>
        <translation>Znajdź zestawy filtrów spełnione przez ostatnie losowania</translation>
    </message>
    <message>
        <source>Bring the filters window to the front</source>
        <translation>Przenieś okno filtrów na wierzch</translation>
    </message>
    <message>
        <source>Bring the group statistics to the front</source>
        <translation>Przenieś statystykę grup na wierzch</translation>
    </message>
    <message>
        <source>Bring the draws statistics to the front</source>
        <translation>Przenieś statystykę losowań na wierzch</translation>
    </message>
    <message>
        <source>Bring the number statistics to the front</source>
        <translation>Przenieś statystykę liczb na wierzch</translation>
    </message>
    <message>
        <source>Bring the number pair statistics to the front</source>
        <translation>Przenieś statystykę par liczb na wierzch</translation>
    </message>
    <message>
        <source>Bring the number triad statistics to the front</source>
        <translation>Przenieś statystykę trójek liczb na wierzch</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Ułóż okna kaskadowo</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Ułóż okna obok siebie</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Pokaż lub ukryj standardowy pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Pokaż lub ukryj pasek narzędzi losowań</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Wyświetl tematy pomocy</translation>
    </message>
    <message>
        <source>Find a help topic by keyword</source>
        <translation>Znajdź temat pomocy według słowa kluczowego</translation>
    </message>
    <message>
        <source>Open this help topic</source>
        <translation>Otwórz ten temat pomocy</translation>
    </message>
    <message>
        <source>Take a short tour of the program</source>
        <translation>Krótki przewodnik po programie</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and copyright</source>
        <translation>Pokaż nazwę, wersję i prawa autorskie programu</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Użyj:</translation>
    </message>
    <message>
        <source>Select Dates</source>
        <translation>Wybierz daty</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Losowania od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Razem losowań:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Otwórz loterię</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>About Tessor</source>
        <translation>O programie Tessor</translation>
    </message>
    <message>
        <source>Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.</source>
        <translation>Tworzy, redukuje, sprawdza i drukuje zakłady do loterii liczbowych 5 lub 6 liczb.</translation>
    </message>
    <message>
        <source>Tessor Help</source>
        <translation>Pomoc programu Tessor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Przewodnik</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Eksportuj historię losowań</translation>
    </message>
    <message>
        <source>Send to File</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtry użytkownika</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtry liczb</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtry odstępów</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtry grup</translation>
    </message>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filtr	Opis	Oczek. co	 Rzeczywiste odstępy           </translation>
    </message>
    <message>
        <source>&amp;Build Lines</source>
        <translation>&amp;Twórz zakłady</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Pokaż zakłady</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Re&amp;dukuj</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Przy&amp;wróć</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Dod&amp;aj</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>S&amp;tatystyka zakładów</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>%s Filters: </source>
        <translation>Filtry: %s </translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 kumulacja</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- kumulacje: %s</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 losowanie</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- losowania: %s</translation>
    </message>
    <message>
        <source> (%s)</source>
        <translation> (%s)</translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>%s Lines:</source>
        <translation>Zakłady: %s</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Ostatnie losowanie:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Oczekiwane</translation>
    </message>
    <message>
        <source>Drawn    Every           %</source>
        <translation>Wylos.   Co              %</translation>
    </message>
    <message>
        <source>Draw History (all draws)</source>
        <translation>Historia losowań (wszystkie losowania)</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Zaległe</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Ostatnie losowanie</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Edytuj filtry</translation>
    </message>
    <message>
        <source>All the filters have been selected in
category &quot;%s&quot;.

Remove these filters?</source>
        <translation>W kategorii „%s” wybrano
wszystkie filtry.

Czy usunąć te filtry?</translation>
    </message>
    <message>
        <source>Building Lines...</source>
        <translation>Tworzenie zakładów...</translation>
    </message>
    <message>
        <source>Checking %s lottery lines....</source>
        <translation>Sprawdzanie %s zakładów loterii....</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Znalezione pasujące zakłady:</translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Sprawdzany zakład:</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Zatrzymaj tworzenie</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opcje tworzenia</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Włącz zaawansowane opcje tworzenia</translation>
    </message>
    <message>
        <source>&amp;Build reduced list</source>
        <translation>Utwórz listę &amp;zredukowaną</translation>
    </message>
    <message>
        <source>&amp;Only accept entries which pass all categories</source>
        <translation>Przyjmuj tylko zakłady spełniające &amp;wszystkie kategorie</translation>
    </message>
    <message>
        <source>&amp;Accept entries which fail up to</source>
        <translation>&amp;Przyjmuj zakłady niespełniające do</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Zestawy liczb</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>Przyjmuj tylko zakłady spełniające wszystkie z&amp;estawy</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Przyjmuj zakłady niespełniające d&amp;o</translation>
    </message>
    <message>
        <source>number sets from</source>
        <translation>zestawów liczb z</translation>
    </message>
    <message>
        <source>Add at least one filter before building lines: double-click a category.</source>
        <translation>Przed tworzeniem zakładów dodaj co najmniej jeden filtr: kliknij dwukrotnie kategorię.</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Zaawansowane opcje tworzenia</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Opieraj listę zakładów na bieżących filtrach</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>&amp;Zwykłe tworzenie</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Wykonaj zwykłe tworzenie.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Wypisz zakłady niespełniające filtrów</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Wypisz wszystkie zakłady niespełniające bieżących filtrów.</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Połącz nową listę z zakładami już w pamięci</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Zastosuj filtry tylko do bieżącej listy</translation>
    </message>
    <message>
        <source>Keep only the lines in memory which pass the current filters.</source>
        <translation>Zachowaj w pamięci tylko zakłady spełniające bieżące filtry.</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Dodaj &amp;poprzednie zakłady do utworzonej listy</translation>
    </message>
    <message>
        <source>Build a new list and add the lines already in memory to it.</source>
        <translation>Utwórz nową listę i dodaj do niej zakłady już w pamięci.</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Wyklucz wspólne zakłady z tworzenia</translation>
    </message>
    <message>
        <source>Build a new list without the lines already in memory, and keep
the lines in memory which the new list does not hold.</source>
        <translation>Utwórz nową listę bez zakładów już w pamięci i zachowaj
te zakłady z pamięci, których nowa lista nie zawiera.</translation>
    </message>
    <message>
        <source>Logical equivalent: %s</source>
        <translation>Odpowiednik logiczny: %s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Ustawienia redukcji zakładów</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Redukcja &amp;standardowa</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Redukcja &amp;optymalna</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Jeśli zakład z pełnej listy trafi kumulację...</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Gwarantowany wynik w liście zredukowanej</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>z</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Optymalizuj pod</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Najmniej zakładów</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Największe wygrane</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>Liczba przebiegów</translation>
    </message>
    <message>
        <source>- single -</source>
        <translation>- jeden -</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Co najmniej 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Co najmniej 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Co najmniej 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Co najmniej 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Co najmniej 10</translation>
    </message>
    <message>
        <source>At least &amp;2</source>
        <translation>Co najmniej &amp;2</translation>
    </message>
    <message>
        <source>At least &amp;3</source>
        <translation>Co najmniej &amp;3</translation>
    </message>
    <message>
        <source>At least &amp;4</source>
        <translation>Co najmniej &amp;4</translation>
    </message>
    <message>
        <source>At least &amp;5</source>
        <translation>Co najmniej &amp;5</translation>
    </message>
    <message>
        <source>winning entries</source>
        <translation>wygrywające zakłady</translation>
    </message>
    <message>
        <source>numbers correct</source>
        <translation>trafione liczby</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtr historii</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>przyjmij tylko</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>zakłady zgodne w</translation>
    </message>
    <message>
        <source>numbers in the</source>
        <translation>liczbach z</translation>
    </message>
    <message>
        <source>currently selected draws.</source>
        <translation>obecnie wybranymi losowaniami.</translation>
    </message>
    <message>
        <source>User Defined %s</source>
        <translation>%s zdefiniowany przez użytkownika</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Wartość filtra</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Ustaw</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>Save Filter Set</source>
        <translation>Zapisz zestaw filtrów</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Tytuł zestawu filtrów:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>&amp;New filter set</source>
        <translation>&amp;Nowy zestaw filtrów</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>&amp;Aktualizuj bieżący zestaw</translation>
    </message>
    <message>
        <source>Select Filter Set</source>
        <translation>Wybierz zestaw filtrów</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Nowy plik filtrów</translation>
    </message>
    <message>
        <source>Enter new file name:</source>
        <translation>Wprowadź nazwę nowego pliku:</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Otwórz plik filtrów</translation>
    </message>
    <message>
        <source>Filter files of this lottery:</source>
        <translation>Pliki filtrów tej loterii:</translation>
    </message>
    <message>
        <source>needs a list of lines</source>
        <translation>wymaga listy zakładów</translation>
    </message>
    <message>
        <source>needs at least one draw</source>
        <translation>wymaga co najmniej jednego losowania</translation>
    </message>
    <message>
        <source>needs at least two draws</source>
        <translation>wymaga co najmniej dwóch losowań</translation>
    </message>
    <message>
        <source>needs more than 5 draws</source>
        <translation>wymaga ponad 5 losowań</translation>
    </message>
    <message>
        <source>needs more than 10 draws</source>
        <translation>wymaga ponad 10 losowań</translation>
    </message>
    <message>
        <source>needs at least one filter</source>
        <translation>wymaga co najmniej jednego filtra</translation>
    </message>
    <message>
        <source>needs a saved filter set</source>
        <translation>wymaga zapisanego zestawu filtrów</translation>
    </message>
    <message>
        <source>needs a saved line set</source>
        <translation>wymaga zapisanego zestawu zakładów</translation>
    </message>
    <message>
        <source>needs a second filter file</source>
        <translation>wymaga drugiego pliku filtrów</translation>
    </message>
    <message>
        <source>waits for the build to end</source>
        <translation>czeka na koniec tworzenia</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.</source>
        <translation>Aby zacząć, wybierz Filtry, Kreator szybkiego startu albo kliknij dwukrotnie kategorię, aby dodać filtr. F1 – pomoc.</translation>
    </message>
    <message>
        <source>To begin, double-click a category to add a filter. F1 for help.</source>
        <translation>Aby zacząć, kliknij dwukrotnie kategorię, aby dodać filtr. F1 – pomoc.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Pages that mention &quot;%1&quot;</source>
        <translation>Strony, na których występuje „%1”</translation>
    </message>
    <message>
        <source>No page mentions &quot;%1&quot;.</source>
        <translation>Żadna strona nie zawiera „%1”.</translation>
    </message>
    <message>
        <source>Layout helper</source>
        <translation>Pomocnik układu</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Pola gry:</translation>
    </message>
    <message>
        <source>Boards across:</source>
        <translation>Pól w poziomie:</translation>
    </message>
    <message>
        <source>Board offset:</source>
        <translation>Przesunięcie pól:</translation>
    </message>
    <message>
        <source>x: from one board to the next one across; y: from one row of boards to the next one down.</source>
        <translation>x: od jednego pola do następnego w poziomie; y: od jednego rzędu pól do następnego w dół.</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>Number pitch:</source>
        <translation>Odstęp liczb:</translation>
    </message>
    <message>
        <source>x: from one number to the next across; y: from one number to the next down.</source>
        <translation>x: od jednej liczby do następnej w poziomie; y: od jednej liczby do następnej w dół.</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Kierunek liczb:</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generuj</translation>
    </message>
    <message>
        <source>Fills in every number and board position of the board shown; each stays editable.</source>
        <translation>Wypełnia każdą pozycję liczby i pola pokazanego pola; każda pozostaje edytowalna.</translation>
    </message>
    <message>
        <source>Width, height of the printed mark.</source>
        <translation>Szerokość, wysokość drukowanego znaku.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Dodaj losowanie</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Edytuj losowanie</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Usuń losowanie</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalizuj</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Edytor losowań</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Wylosowany zestaw – losowanie loterii</translation>
    </message>
    <message>
        <source>Draw:</source>
        <translation>Losowanie:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Liczby:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Dodatkowa:</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>Liczba wygranych</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Kumulacja</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Szóstka</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Piątka</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Czwórka</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwójka</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jedynka</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żadna</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 trafione dodatkowe</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 trafiona dodatkowa</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 trafionych dodatkowych</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Tylko dodatkowa</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Jedna trafiona</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Jedna trafiona + dodatkowa</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Dwie trafione</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Dwie trafione + dodatkowa</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Trzy trafione</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Trzy trafione + dodatkowa</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Cztery trafione</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Cztery trafione + dodatkowa</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Pięć trafionych</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Pięć trafionych + dodatkowa</translation>
    </message>
    <message>
        <source>Lottery Settings</source>
        <translation>Ustawienia loterii</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nazwa loterii:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Main draw</source>
        <translation>Losowanie główne</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Losowane kule:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Z:</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Kilka losowań dziennie</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>Graj tylko w &amp;wybrane dni</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Liczby dodatkowe</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Losowane dodatkowe:</translation>
    </message>
    <message>
        <source>Bonus balls drawn from:</source>
        <translation>Dodatkowe losowane z:</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Te same kule co losowanie główne</translation>
    </message>
    <message>
        <source>Seperate set of bonus balls</source>
        <translation>Osobne kule dla liczb dodatkowych</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>Liczba kul dodatkowych:</translation>
    </message>
    <message>
        <source>All %d numbers correct</source>
        <translation>Wszystkie %d liczb trafione</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 trafiona dodatkowa</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 trafione dodatkowe</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Inne wygrane</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>trafione</translation>
    </message>
    <message>
        <source>numbers only</source>
        <translation>tylko liczby</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 dodatkowa</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 dodatkowe</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Symbol waluty:</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Umieść przed &amp;kwotą</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>Układ &amp;kuponu</translation>
    </message>
    <message>
        <source>Coupon Layout</source>
        <translation>Układ kuponu</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm.</source>
        <translation>Wymiary kuponu w jednostkach 0,1 mm.</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Wprowadź współrzędne w formacie x, y. Zaznacz liczby
leżące na zewnątrz układu kuponu.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Współrzędne liczb w każdym polu</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Pole &amp;główne</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Liczby dodatkowe</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Współrzędne pól</translation>
    </message>
    <message>
        <source>Boards per coupon</source>
        <translation>Pól na kuponie</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Kupon</translation>
    </message>
    <message>
        <source>Coupon
size:</source>
        <translation>Rozmiar
kuponu:</translation>
    </message>
    <message>
        <source>Top left
margins:</source>
        <translation>Marginesy
góra, lewy:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Drukowanie zakładów</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Pełny blok</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>lub znak</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Numer kuponu</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Drukuj numer kuponu</translation>
    </message>
    <message>
        <source>Set Draws to Play</source>
        <translation>Losowania do gry</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>Graj we &amp;wszystkich losowaniach</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Graj &amp;tylko w wybranych losowaniach</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Niedziela</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Poniedziałek</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Wtorek</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Ś&amp;roda</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Czwartek</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Pią&amp;tek</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>S&amp;obota</translation>
    </message>
    <message>
        <source>File to Copy</source>
        <translation>Plik do skopiowania</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>Plik &amp;filtrów</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>Plik &amp;historii</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>Plik &amp;loterii</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Plik &amp;zakładów</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <translation>Zapisz plik roboczy jako</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importuj plik roboczy</translation>
    </message>
    <message>
        <source>Working files (*%1)</source>
        <translation>Pliki robocze (*%1)</translation>
    </message>
    <message>
        <source>Import Result File - %1</source>
        <translation>Importuj plik wyników – %1</translation>
    </message>
    <message>
        <source>Check how the file will be read: choose the column of each number where the guess is wrong.</source>
        <translation>Sprawdź, jak plik zostanie odczytany: wybierz kolumnę każdej liczby tam, gdzie przypuszczenie jest błędne.</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separator:</translation>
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
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spacje</translation>
    </message>
    <message>
        <source>Rows to skip at the top:</source>
        <translation>Wiersze do pominięcia na górze:</translation>
    </message>
    <message>
        <source>Date form:</source>
        <translation>Forma daty:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Number %1:</source>
        <translation>Liczba %1:</translation>
    </message>
    <message>
        <source>Bonus %1:</source>
        <translation>Dodatkowa %1:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Kolumna %1: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>W pliku</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Dodatkowa</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Odczytane jako</translation>
    </message>
    <message>
        <source>skipped (title or header)</source>
        <translation>pominięty (tytuł lub nagłówek)</translation>
    </message>
    <message>
        <source>new draw</source>
        <translation>nowe losowanie</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>już jest</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows, as they will be read.</source>
        <translation>Pierwsze %1 z %2 wierszy, tak jak zostaną odczytane.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importuj historię losowań</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Result files (*.csv *.txt *.tsv)</source>
        <translation>Pliki wyników (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Wybrane zakłady loterii</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Sprawdź zakłady</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analizuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>S&amp;ortuj listę</translation>
    </message>
    <message>
        <source>Sort Asc.</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Sort Desc.</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>%d entries selected.</source>
        <translation>Wybrane zakłady: %d.</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Wygrane na zakład w ostatnich</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>losowaniach</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Oczekiwane:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Rzeczywiste</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Edytor zakładów</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Liczba zakładów:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Gotowe</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Usuń &amp;wszystkie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>S&amp;prawdź zakłady</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Wczytaj &amp;historię</translation>
    </message>
    <message>
        <source>The list of lines is too large to load into the line editor.
Do you want to open the line editor anyway?</source>
        <translation>Lista zakładów jest za duża, by wczytać ją do edytora zakładów.
Czy mimo to otworzyć edytor zakładów?</translation>
    </message>
    <message>
        <source>Entry %s
is already included in the list.</source>
        <translation>Zakład %s
jest już na liście.</translation>
    </message>
    <message>
        <source>Do you want to remove all the lines?</source>
        <translation>Czy chcesz usunąć wszystkie zakłady?</translation>
    </message>
    <message>
        <source>Lottery Entry</source>
        <translation>Zakład loterii</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Zakład:</translation>
    </message>
    <message>
        <source>Select Line Format</source>
        <translation>Wybierz format zakładów</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Rozdzielane &amp;przecinkami</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Rozdzielane &amp;myślnikami</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Rozdzielane &amp;spacjami</translation>
    </message>
    <message>
        <source>01,02,03,04,05,06</source>
        <translation>01,02,03,04,05,06</translation>
    </message>
    <message>
        <source>01-02-03-04-05-06</source>
        <translation>01-02-03-04-05-06</translation>
    </message>
    <message>
        <source>01 02 03 04 05 06</source>
        <translation>01 02 03 04 05 06</translation>
    </message>
    <message>
        <source>Save Line Set</source>
        <translation>Zapisz zestaw zakładów</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Tytuł zestawu zakładów:</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Nowy zestaw zakładów</translation>
    </message>
    <message>
        <source>Select Line Set</source>
        <translation>Wybierz zestaw zakładów</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Drukuj zakłady</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Czy chcesz wydrukować zakłady jako tekst,
czy bezpośrednio na kuponach?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Kupon</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Format &amp;tekstowy</translation>
    </message>
    <message>
        <source>Printing Coupons</source>
        <translation>Drukowanie kuponów</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Drukowanie zakładów</translation>
    </message>
    <message>
        <source>Total: %d coupons.</source>
        <translation>Razem kuponów: %d.</translation>
    </message>
    <message>
        <source>Total: %d pages.</source>
        <translation>Razem stron: %d.</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Drukuj:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Drukuj strony:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.</source>
        <translation>Aby wydrukować jeden kupon, wpisz jego numer.</translation>
    </message>
    <message>
        <source>To print a range of coupons enter the start and end</source>
        <translation>Aby wydrukować zakres kuponów, wpisz pierwszy i ostatni</translation>
    </message>
    <message>
        <source>coupon numbers, e.g. 12, 24.</source>
        <translation>numer kuponu, np. 12, 24.</translation>
    </message>
    <message>
        <source>To print a single page enter the page number.</source>
        <translation>Aby wydrukować jedną stronę, wpisz jej numer.</translation>
    </message>
    <message>
        <source>To print a range of pages enter the start and end</source>
        <translation>Aby wydrukować zakres stron, wpisz pierwszy i ostatni</translation>
    </message>
    <message>
        <source>page numbers, e.g. 12, 24.</source>
        <translation>numer strony, np. 12, 24.</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Drukuj &amp;wszystko</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Pod&amp;gląd wydruku</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>to &apos;%s&apos; on &apos;%s&apos;.</source>
        <translation>do „%s” na „%s”.</translation>
    </message>
    <message>
        <source>Printing bar chart</source>
        <translation>Drukowanie wykresu słupkowego</translation>
    </message>
    <message>
        <source>Print Preview - %s</source>
        <translation>Podgląd wydruku – %s</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>of %d</source>
        <translation>z %d</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Dopasuj do strony</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Show one page</source>
        <translation>Pokaż jedną stronę</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Pokaż strony obok siebie</translation>
    </message>
    <message>
        <source>Show all pages</source>
        <translation>Pokaż wszystkie strony</translation>
    </message>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Ustawienia drukowania kuponów</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Poziomo</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>P&amp;ionowo</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>Druk &amp;odwrócony</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Marginesy górny i lewy</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Margines x pola głównego:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Margines y pola głównego:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Margines x liczb dodatkowych:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Margines y liczb dodatkowych:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Marginesy drukarki</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Margines górny:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Margines boczny:</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Wyznacz marginesy wydruku</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Wydruk &amp;próbny</translation>
    </message>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Wyznaczanie marginesów drukarki</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line</source>
        <translation>Wybierz OK, aby wydrukować linię pionową i poziomą</translation>
    </message>
    <message>
        <source>in the top left corner of a blank sheet of paper.</source>
        <translation>w lewym górnym rogu czystej kartki.</translation>
    </message>
    <message>
        <source>The top printer margin is the distance between the</source>
        <translation>Górny margines drukarki to odległość między</translation>
    </message>
    <message>
        <source>top of the paper and the horizontal line.</source>
        <translation>górną krawędzią kartki a linią poziomą.</translation>
    </message>
    <message>
        <source>The side printer margin is the distance between the</source>
        <translation>Boczny margines drukarki to odległość między</translation>
    </message>
    <message>
        <source>side of the paper and the vertical line.</source>
        <translation>boczną krawędzią kartki a linią pionową.</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Wszystkie wymiary są w jednostkach 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>Gwarancja &amp;zredukowana</translation>
    </message>
    <message>
        <source>Line Set Statistics</source>
        <translation>Statystyka zestawu zakładów</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Wygrywające zakłady</translation>
    </message>
    <message>
        <source>Winning Entries</source>
        <translation>Wygrywające zakłady</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zakład</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Trafione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Pokaż losowanie</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analizator zakładów</translation>
    </message>
    <message>
        <source>Analyse the properties of a line.</source>
        <translation>Analizuj właściwości zakładu.</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>&amp;Losowy zakład</translation>
    </message>
    <message>
        <source>Draws read: %d</source>
        <translation>Odczytane losowania: %d</translation>
    </message>
    <message>
        <source>Update Source</source>
        <translation>Źródło danych</translation>
    </message>
    <message>
        <source>Lottery data are downloaded from this location. It is the address of a web server (http:// or https://) or of a folder (file://) that holds the index file updates/updates.txt.</source>
        <translation>Dane loterii są pobierane z tego miejsca. Jest to adres serwera WWW (http:// lub https://) albo folderu (file://) zawierającego plik indeksu updates/updates.txt.</translation>
    </message>
    <message>
        <source>&amp;Bundled Source</source>
        <translation>Źródło &amp;dołączone</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Kreator szybkiego startu</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Tessor lists sets of winning group filters, based on an</source>
        <translation>Tessor wyświetla zestawy wygrywających filtrów grup, oparte na</translation>
    </message>
    <message>
        <source>analysis of past results.</source>
        <translation>analizie minionych wyników.</translation>
    </message>
    <message>
        <source>These filter sets can be a useful starting point for developing</source>
        <translation>Te zestawy filtrów mogą być dobrym punktem wyjścia do stworzenia</translation>
    </message>
    <message>
        <source>a set of filters. They can be accessed from the tool bar or</source>
        <translation>własnego zestawu filtrów. Są dostępne z paska narzędzi lub</translation>
    </message>
    <message>
        <source>from the Filters menu.</source>
        <translation>z menu Filtry.</translation>
    </message>
    <message>
        <source>Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.</source>
        <translation>Innym sposobem jest wybór filtrów „gorących” lub „zimnych”.</translation>
    </message>
    <message>
        <source>These can be accessed from the Filters menu.</source>
        <translation>Są one dostępne z menu Filtry.</translation>
    </message>
    <message>
        <source>Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Kliknij przycisk „Wczytaj”, aby wczytać filtry grup.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of</source>
        <translation>Następnie możesz utworzyć dodatkowe filtry na podstawie zestawów</translation>
    </message>
    <message>
        <source>numbers.</source>
        <translation>liczb.</translation>
    </message>
    <message>
        <source>One way of doing this is to select numbers by placing the</source>
        <translation>Można to zrobić, wybierając liczby: ustaw</translation>
    </message>
    <message>
        <source>mouse cursor over the bar corresponding to the required</source>
        <translation>wskaźnik myszy na słupku odpowiadającym żądanej</translation>
    </message>
    <message>
        <source>number and clicking the left mouse button.</source>
        <translation>liczbie i kliknij lewym przyciskiem myszy.</translation>
    </message>
    <message>
        <source>Or you can use of the &quot;Winning Number Set&quot; feature to</source>
        <translation>Możesz też użyć funkcji „Wygrywający zestaw liczb”,</translation>
    </message>
    <message>
        <source>generate a set of numbers for you.</source>
        <translation>aby wygenerować zestaw liczb.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the</source>
        <translation>Masz teraz w generatorze zakładów wczytane</translation>
    </message>
    <message>
        <source>Line Builder.</source>
        <translation>filtry grup i liczb.</translation>
    </message>
    <message>
        <source>Go back to add more filters if you want to.</source>
        <translation>Wróć, jeśli chcesz dodać więcej filtrów.</translation>
    </message>
    <message>
        <source>The next step is to run the Line Builder to generate a list of</source>
        <translation>Następnym krokiem jest uruchomienie generatora, by utworzyć listę</translation>
    </message>
    <message>
        <source>possible lottery entries based on these filters.</source>
        <translation>możliwych zakładów na podstawie tych filtrów.</translation>
    </message>
    <message>
        <source>You may find that the Line Builder has found no lines which</source>
        <translation>Może się okazać, że generator nie znalazł zakładów</translation>
    </message>
    <message>
        <source>match your filters, or it may have found a much larger number</source>
        <translation>spełniających Twoje filtry albo znalazł ich znacznie więcej,</translation>
    </message>
    <message>
        <source>than you could possibly want.</source>
        <translation>niż możesz chcieć.</translation>
    </message>
    <message>
        <source>The next 2 screens describe ways of dealing with these</source>
        <translation>Kolejne 2 ekrany opisują, co zrobić w takich</translation>
    </message>
    <message>
        <source>outcomes.</source>
        <translation>sytuacjach.</translation>
    </message>
    <message>
        <source>No lines found:</source>
        <translation>Nie znaleziono zakładów:</translation>
    </message>
    <message>
        <source>     - change the build options to accept lines which fail</source>
        <translation>     - zmień opcje tworzenia, aby przyjmować zakłady</translation>
    </message>
    <message>
        <source>        one or more  filters.</source>
        <translation>        niespełniające jednego lub więcej filtrów.</translation>
    </message>
    <message>
        <source>     - go back and change your number sets.</source>
        <translation>     - wróć i zmień zestawy liczb.</translation>
    </message>
    <message>
        <source>     - go back and choose new group filters.</source>
        <translation>     - wróć i wybierz nowe filtry grup.</translation>
    </message>
    <message>
        <source>Too many lines found:</source>
        <translation>Znaleziono za dużo zakładów:</translation>
    </message>
    <message>
        <source>     - select &quot;Reduce&quot; to reduce the list size - the Help file</source>
        <translation>     - wybierz „Redukuj”, aby skrócić listę – pomoc</translation>
    </message>
    <message>
        <source>        explains the features available and how to use them.</source>
        <translation>        opisuje dostępne funkcje i sposób ich użycia.</translation>
    </message>
    <message>
        <source>     - check &quot;Build reduced list&quot; in the build options and</source>
        <translation>     - zaznacz „Utwórz listę zredukowaną” w opcjach tworzenia</translation>
    </message>
    <message>
        <source>        rebuild the list.</source>
        <translation>        i utwórz listę ponownie.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you</source>
        <translation>Gdy lista zakładów Ci odpowiada, możesz</translation>
    </message>
    <message>
        <source>can test them to see how they would have performed if you</source>
        <translation>sprawdzić, jak by wypadły, gdybyś zagrał nimi</translation>
    </message>
    <message>
        <source>had entered them in earlier draws.</source>
        <translation>we wcześniejszych losowaniach.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Powodzenia!</translation>
    </message>
    <message>
        <source>Group Filters</source>
        <translation>Filtry grup</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtry &amp;gorące/zimne</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Filtry wygrywające</translation>
    </message>
    <message>
        <source>You can use the Winning Filters tool or Hot or Cold filters to load a set of group</source>
        <translation>Do wczytania zestawu filtrów grup możesz użyć narzędzia Filtry wygrywające</translation>
    </message>
    <message>
        <source>filters.</source>
        <translation>albo filtrów gorących lub zimnych.</translation>
    </message>
    <message>
        <source>The Winning Filters tool lets you select filters based on an analysis of the filters</source>
        <translation>Narzędzie Filtry wygrywające pozwala wybrać filtry na podstawie analizy filtrów,</translation>
    </message>
    <message>
        <source>which have done best in past lottery draws.</source>
        <translation>które najlepiej sprawdziły się w minionych losowaniach.</translation>
    </message>
    <message>
        <source>Hot and cold filters are based on an analysis of how recently each filter has</source>
        <translation>Filtry gorące i zimne opierają się na analizie, jak dawno każdy filtr</translation>
    </message>
    <message>
        <source>occured in a lottery draw, compared with statistical expectations.</source>
        <translation>wystąpił w losowaniu, w porównaniu z oczekiwaniem statystycznym.</translation>
    </message>
    <message>
        <source>Select a winning filters set and click</source>
        <translation>Wybierz zestaw filtrów wygrywających i kliknij</translation>
    </message>
    <message>
        <source>&quot;Load Filters&quot;.</source>
        <translation>„Wczytaj filtry”.</translation>
    </message>
    <message>
        <source>To load nothing,</source>
        <translation>Aby niczego nie wczytywać,</translation>
    </message>
    <message>
        <source>click &quot;Close&quot;.</source>
        <translation>kliknij „Zamknij”.</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at</source>
        <translation>Wybierz myszą kilka liczb. Ustawieniami „Nie więcej niż .. i co</translation>
    </message>
    <message>
        <source>least&quot; controls to specify how many of your selected numbers</source>
        <translation>najmniej” określ, ile z wybranych liczb</translation>
    </message>
    <message>
        <source>to include in your entries.</source>
        <translation>mają zawierać Twoje zakłady.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click</source>
        <translation>Kliknij „Następny zestaw” i „Zestawy wygrywające”. Wybierz zestaw, kliknij</translation>
    </message>
    <message>
        <source>&quot;Load Set&quot; (the list closes). Set the &quot;Include ..</source>
        <translation>„Wczytaj zestaw” (lista się zamknie). Ustaw „Nie więcej niż ..</translation>
    </message>
    <message>
        <source>at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>i co najmniej” na 6 - 2 i kliknij „OK”.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systemowy</translation>
    </message>
    <message>
        <source>Choose the language of the menus and dialogs (from the next start)</source>
        <translation>Wybierz język menu i okien dialogowych (od następnego uruchomienia)</translation>
    </message>
    <message>
        <source>The language changes the next time Tessor starts.</source>
        <translation>Język zmieni się przy następnym uruchomieniu programu Tessor.</translation>
    </message>
    <message>
        <source>The help pages are written in English only. The names of menus and buttons they mention are
the English ones; the program shows them in your language.</source>
        <translation>Strony pomocy są napisane tylko po angielsku. Menu i przyciski, o których mówią, mają
nazwy angielskie; program pokazuje je w Twoim języku.</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Wczytaj
filtry
grup</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Wczytaj
filtry
liczb</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Utwórz
zakłady
loterii</translation>
    </message>
    <message>
        <source>Line
Builder
options</source>
        <translation>Opcje
generatora
zakładów</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Zredukuj
zakłady
loterii</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Sprawdź
zakłady
</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file will be deleted and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Dane pliku loterii %s są uszkodzone.
Plik zostanie usunięty; nową kopię można
uzyskać, wybierając
&apos;Update Results&apos;, &apos;All Lotteries&apos;
w menu Plik.</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <translation>Nie można otworzyć pliku %s, aby zapisać dane loterii.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <translation>Plik historii jest uszkodzony.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: błąd pliku: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Nieznany błąd uniemożliwił pomyślne
ukończenie operacji na pliku %s.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <translation>Nieznany błąd uniemożliwił pomyślne
ukończenie operacji na pliku.</translation>
    </message>
    <message>
        <source>The file %s is being changed by another program.
Select Retry to try again or Cancel to leave it as it is.</source>
        <translation>Plik %s jest właśnie zmieniany przez inny program.
Wybierz Ponów, aby spróbować ponownie, lub Anuluj, aby go nie zmieniać.</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Kumulacja przechodzi</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <translation>Ostatnie losowanie</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <translation>Ostatnie %3d losowań</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <translation>Wszystkie losowania: %d</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <translation>%d kul, %d liczb</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <translation>%d kul + 1 dodatkowa, %d liczb</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <translation>%d kul + 2 dodatkowe, %d liczb</translation>
    </message>
    <message>
        <source>only</source>
        <translation>tylko</translation>
    </message>
    <message>
        <source>tessor.f%02d</source>
        <translation>tessor.f%02d</translation>
    </message>
    <message>
        <source>Lotlines.%d%d</source>
        <translation>Lotlines.%d%d</translation>
    </message>
    <message>
        <source>Winning filters for this lottery will be calculated using
the last %d draws. This calculation could take a
long time to perform.

Do you want to reset the basis for this calculation
to the last 50 draws?</source>
        <translation>Filtry wygrywające tej loterii zostaną obliczone na podstawie
ostatnich %d losowań. To obliczenie może potrwać
bardzo długo.

Czy przywrócić podstawę obliczenia
do ostatnich 50 losowań?</translation>
    </message>
    <message>
        <source>Missing Lottery History</source>
        <translation>Brak historii loterii</translation>
    </message>
    <message>
        <source>The history data for this lottery is missing. It can be downloaded</source>
        <translation>Brak historii tej loterii. Można ją pobrać</translation>
    </message>
    <message>
        <source>&amp;Download History Data Now</source>
        <translation>&amp;Pobierz historię teraz</translation>
    </message>
    <message>
        <source>Download &amp;Later</source>
        <translation>Pobierz &amp;później</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not the name of a file in the working folder.</source>
        <translation>„%s” nie jest nazwą pliku w folderze roboczym.</translation>
    </message>
    <message>
        <source>The lottery file %s names itself as its history file.</source>
        <translation>Plik loterii %s wskazuje sam siebie jako plik historii.</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>d is the daily draw number,
</source>
        <translation>d to numer losowania w danym dniu,
</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Dane loterii można zaimportować z pliku tekstowego w następującym formacie:

%s%s n1 n2 n3 n4 n5 n6

gdzie %s to data losowania,
%sa n1, n2... to wylosowane liczby.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Dane loterii można zaimportować z pliku tekstowego w następującym formacie:

%s%s n1 n2 n3 n4 n5

gdzie %s to data losowania,
%sa n1, n2... to wylosowane liczby.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn,
and Bn is the bonus number.</source>
        <translation>Dane loterii można zaimportować z pliku tekstowego w następującym formacie:

%s%s n1 n2 n3 n4 n5 n6 Bn

gdzie %s to data losowania,
%sn1, n2... to wylosowane liczby,
a Bn to liczba dodatkowa.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn is the bonus number.</source>
        <translation>Dane loterii można zaimportować z pliku tekstowego w następującym formacie:

%s%s n1 n2 n3 n4 n5 Bn

gdzie %s to data losowania,
%sn1, n2... to wylosowane liczby,
a Bn to liczba dodatkowa.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn1 and Bn2 are the bonus numbers.</source>
        <translation>Dane loterii można zaimportować z pliku tekstowego w następującym formacie:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

gdzie %s to data losowania,
%sn1, n2... to wylosowane liczby,
a Bn1 i Bn2 to liczby dodatkowe.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 B1 B2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and B1 and B2 are the bonus numbers.</source>
        <translation>Dane loterii można zaimportować z pliku tekstowego w następującym formacie:

%s%s n1 n2 n3 n4 n5 B1 B2

gdzie %s to data losowania,
%sn1, n2... to wylosowane liczby,
a B1 i B2 to liczby dodatkowe.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <translation>Importuj z pliku tekstowego</translation>
    </message>
    <message>
        <source>Text files (*.txt) |*.txt||</source>
        <translation>Text files (*.txt) |*.txt||</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <translation>Nie można wprowadzić wyniku dla przyszłej daty.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>Wiersz:

%s
ma nieprawidłową datę i zostanie pominięty.
Wybierz OK, aby kontynuować, lub Anuluj, aby przerwać import.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>Wiersz:

%s
zawiera nieprawidłowe liczby i zostanie pominięty.
Wybierz OK, aby kontynuować, lub Anuluj, aby przerwać import.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>Wiersz:

%s
zawiera nieprawidłowe kwoty wygranych i zostanie pominięty.
Wybierz OK, aby kontynuować, lub Anuluj, aby przerwać import.</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <translation>Plik %s zawiera dwa wpisy dla

%s

Popraw ten błąd i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Duplicate Date</source>
        <translation>Powtórzona data</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <translation>Wpis dla %s już istnieje.</translation>
    </message>
    <message>
        <source>&amp;Accept the new entry</source>
        <translation>&amp;Przyjmij nowy wpis</translation>
    </message>
    <message>
        <source>Accept all &amp;duplicate entries</source>
        <translation>Przyjmij wszystkie &amp;powtórzone wpisy</translation>
    </message>
    <message>
        <source>&amp;Reject all duplicate entrties</source>
        <translation>&amp;Odrzuć wszystkie powtórzone wpisy</translation>
    </message>
    <message>
        <source>&amp;Cancel history import</source>
        <translation>&amp;Anuluj import historii</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <translation>Zaimportowano dane %d losowań loterii.</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <translation>Usunąć wpis z %s?</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <translation>Rok należy wpisać w formacie 4-cyfrowym.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <translation>Nie można zapisać wyników sprzed 1 stycznia 1960 r.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <translation>Wprowadź prawidłową datę w wybranym formacie.</translation>
    </message>
    <message>
        <source>Please enter values below 100,000,000.</source>
        <translation>Wprowadź wartości mniejsze niż 100,000,000.</translation>
    </message>
    <message>
        <source>There is no entry for %s.</source>
        <translation>Brak wpisu dla %s.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <translation>Wprowadź nazwę loterii.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <translation>Ta nazwa loterii jest już używana.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <translation>Wprowadź nazwę pliku loterii.</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <translation>Wskazano, że loteria używa liczb dodatkowych,
ale nie wybrano żadnej wygrywającej kombinacji
z liczbą dodatkową.
</translation>
    </message>
    <message>
        <source>A coordinate is missing for number %d.</source>
        <translation>Brak współrzędnej dla liczby %d.</translation>
    </message>
    <message>
        <source>Invalid value for boards per coupon (%d).</source>
        <translation>Nieprawidłowa liczba pól na kuponie (%d).</translation>
    </message>
    <message>
        <source>Data for Block y is missing.</source>
        <translation>Brak wartości y dla bloku.</translation>
    </message>
    <message>
        <source>Data for TopLeftMargins.y is missing.</source>
        <translation>Brak wartości y marginesów górnego i lewego.</translation>
    </message>
    <message>
        <source>Data for CouponDimensions.y is missing.</source>
        <translation>Brak wartości y wymiarów kuponu.</translation>
    </message>
    <message>
        <source>Data for CouponNumber.y is missing.</source>
        <translation>Brak wartości y numeru kuponu.</translation>
    </message>
    <message>
        <source>A lottery file %s already exists.</source>
        <translation>Plik loterii %s już istnieje.</translation>
    </message>
    <message>
        <source>The name of the lottery file can have at most 8 characters.</source>
        <translation>Nazwa pliku loterii może mieć najwyżej 8 znaków.</translation>
    </message>
    <message>
        <source>%d of the draws held for this lottery do not fit these settings.
The settings have not been changed.</source>
        <translation>Losowania tej loterii niepasujące do tych ustawień: %d.
Ustawienia nie zostały zmienione.</translation>
    </message>
    <message>
        <source>You cannot copy a file to itself.</source>
        <translation>Nie można skopiować pliku na niego samego.</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <translation>Potwierdź zastąpienie pliku</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <translation>Zastąp plik:</translation>
    </message>
    <message>
        <source>With file:</source>
        <translation>Plikiem:</translation>
    </message>
    <message>
        <source>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</source>
        <translation>%ld bajtów  %02d/%02d/%04d  %02d:%02d:%02d</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <translation>Plik %s został skopiowany do %s.</translation>
    </message>
    <message>
        <source>File %s has been copied to the Tessor working directory.</source>
        <translation>Plik %s został skopiowany do folderu roboczego programu Tessor.</translation>
    </message>
    <message>
        <source>File %s belongs to the lottery in use and cannot be replaced now.
Open another lottery first.</source>
        <translation>Plik %s należy do używanej loterii i nie można go teraz zastąpić.
Najpierw otwórz inną loterię.</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file has been renamed %s and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Dane pliku loterii %s są uszkodzone.
Plikowi nadano nazwę %s; nową kopię można
uzyskać, wybierając
&apos;Update Results&apos;, &apos;All Lotteries&apos;
w menu Plik.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery that this program cannot use.
The file has been left as it is.</source>
        <translation>Plik loterii %s opisuje loterię, której ten program nie może używać.
Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Draws added: %d</source>
        <translation>Dodane losowania: %d</translation>
    </message>
    <message>
        <source>Already held (left as they are): %d</source>
        <translation>Już obecne (bez zmian): %d</translation>
    </message>
    <message>
        <source>Rows skipped: %d</source>
        <translation>Pominięte wiersze: %d</translation>
    </message>
    <message>
        <source>    row %d: %s</source>
        <translation>    wiersz %d: %s</translation>
    </message>
    <message>
        <source>    [%d more]</source>
        <translation>    [jeszcze %d]</translation>
    </message>
    <message>
        <source>Nothing was imported; the history is unchanged.</source>
        <translation>Niczego nie zaimportowano; historia pozostała bez zmian.</translation>
    </message>
    <message>
        <source>The history could not be saved; it is unchanged.</source>
        <translation>Nie udało się zapisać historii; pozostała bez zmian.</translation>
    </message>
    <message>
        <source>bad date</source>
        <translation>błędna data</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>liczba spoza zakresu</translation>
    </message>
    <message>
        <source>repeated number</source>
        <translation>powtórzona liczba</translation>
    </message>
    <message>
        <source>too few numbers</source>
        <translation>za mało liczb</translation>
    </message>
    <message>
        <source>duplicate date</source>
        <translation>powtórzona data</translation>
    </message>
    <message>
        <source>bad prize amount</source>
        <translation>błędna kwota wygranej</translation>
    </message>
    <message>
        <source>The file holds no rows to read.</source>
        <translation>Plik nie zawiera wierszy do odczytania.</translation>
    </message>
    <message>
        <source>No column of the file holds draw dates.</source>
        <translation>Żadna kolumna pliku nie zawiera dat losowań.</translation>
    </message>
    <message>
        <source>The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.</source>
        <translation>Daty można odczytać jako DD/MM/YYYY lub jako MM/DD/YYYY: wybierz formę daty.</translation>
    </message>
    <message>
        <source>The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.</source>
        <translation>Plik ma za mało kolumn liczb: ta loteria losuje %d liczb i %d liczb dodatkowych.</translation>
    </message>
    <message>
        <source>No row of the file could be read as a draw.</source>
        <translation>Żadnego wiersza pliku nie udało się odczytać jako losowania.</translation>
    </message>
    <message>
        <source>Inner/Outer data is not available for this lottery.
This filter can only be used when data on the
coupon layout has been entered.</source>
        <translation>Dane wewnętrzne/zewnętrzne nie są dostępne dla tej loterii.
Tego filtra można użyć dopiero po wprowadzeniu
danych układu kuponu.</translation>
    </message>
    <message>
        <source>Data on previous draws is not available.</source>
        <translation>Dane poprzednich losowań nie są dostępne.</translation>
    </message>
    <message>
        <source>A Bankers filter could not be added
as a Bankers filter already exists.</source>
        <translation>Nie można dodać filtra pewniaków,
ponieważ taki filtr już istnieje.</translation>
    </message>
    <message>
        <source>A Bonus Balls filter could not be added
as a Bonus Balls filter already exists.</source>
        <translation>Nie można dodać filtra liczb dodatkowych,
ponieważ taki filtr już istnieje.</translation>
    </message>
    <message>
        <source>You must select at least 2 bonus balls.</source>
        <translation>Musisz wybrać co najmniej 2 liczby dodatkowe.</translation>
    </message>
    <message>
        <source>Number Pair filters are limited to a maximum of 3. In consequence,
%d Number Pair filters(s) could not be added.</source>
        <translation>Filtrów par liczb może być najwyżej 3. W związku z tym
nie dodano filtrów par liczb: %d.</translation>
    </message>
    <message>
        <source>Number Triad filters are limited to a maximum of 3. In consequence,
%d Number Triad filter(s) could not be added.</source>
        <translation>Filtrów trójek liczb może być najwyżej 3. W związku z tym
nie dodano filtrów trójek liczb: %d.</translation>
    </message>
    <message>
        <source>This number pair has already been selected.</source>
        <translation>Ta para liczb została już wybrana.</translation>
    </message>
    <message>
        <source>This number triad has already been selected.</source>
        <translation>Ta trójka liczb została już wybrana.</translation>
    </message>
    <message>
        <source>One or more &quot;%s&quot; user filters are currently in use.
These must be removed before you can edit this filter.</source>
        <translation>Co najmniej jeden filtr użytkownika „%s” jest w użyciu.
Usuń je, zanim zaczniesz edytować ten filtr.</translation>
    </message>
    <message>
        <source>A &quot;%s&quot; user filter cannot be loaded
because no filter of this type is currently defined.</source>
        <translation>Nie można wczytać filtra użytkownika „%s”,
ponieważ nie zdefiniowano żadnego filtra tego typu.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this filter?</source>
        <translation>Czy na pewno chcesz usunąć ten filtr?</translation>
    </message>
    <message>
        <source>User defined - %s</source>
        <translation>Zdefiniowany przez użytkownika - %s</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Nieparzyste - Parzyste</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Niskie - Wysokie</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Brzegowe - Środkowe</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Kolejne</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Rozpiętość zakładu</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Suma zakładu</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Ostatnia cyfra</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Suma cyfr</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Z ostatnim losowaniem</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <translation>1. do 2.</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2. do 3.</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3. do 4.</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4. do 5.</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5. do 6.</translation>
    </message>
    <message>
        <source>Bankers</source>
        <translation>Pewniaki</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Zestawy liczb</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Pary liczb</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Trójki liczb</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Liczby dodatkowe</translation>
    </message>
    <message>
        <source>This title has already been used.</source>
        <translation>Ten tytuł jest już używany.</translation>
    </message>
    <message>
        <source>A filter set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Tytuł zestawu filtrów nie może zawierać „]” ani znaków sterujących.</translation>
    </message>
    <message>
        <source>This filter file contains no usable filter sets. This may
be because it contains filter sets designed for use by
lotteries in which the number of balls drawn is different
from the current lottery.</source>
        <translation>Ten plik filtrów nie zawiera użytecznych zestawów. Być może
zawiera zestawy filtrów przeznaczone dla
loterii losujących inną liczbę kul
niż bieżąca loteria.</translation>
    </message>
    <message>
        <source>Filter set &quot;%s&quot; in file &quot;%s&quot;
is not valid for the current lottery.</source>
        <translation>Zestaw filtrów „%s” w pliku „%s”
nie pasuje do bieżącej loterii.</translation>
    </message>
    <message>
        <source>You already have some filters loaded. Do you want
to replace these filters or add to them?</source>
        <translation>Masz już wczytane filtry. Czy chcesz
je zastąpić, czy dodać do nich nowe?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>This filter set contains %d Inner/Outer filter(s) which cannot
be loaded because Inner/Outer data is not available for
this lottery..</source>
        <translation>Ten zestaw zawiera filtry wewnętrzne/zewnętrzne (%d), których nie
można wczytać, ponieważ dane wewnętrzne/zewnętrzne nie są
dostępne dla tej loterii.</translation>
    </message>
    <message>
        <source>Delete filter set:  &quot;%s&quot;?</source>
        <translation>Usunąć zestaw filtrów:  „%s”?</translation>
    </message>
    <message>
        <source>This file name is already in use.
Please choose a new name.</source>
        <translation>Ta nazwa pliku jest już używana.
Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Invalid file name.
Please enter a new name.</source>
        <translation>Nieprawidłowa nazwa pliku.
Wprowadź inną nazwę.</translation>
    </message>
    <message>
        <source>Line set &quot;%s&quot; is corrupt (line %d).</source>
        <translation>Zestaw zakładów „%s” jest uszkodzony (wiersz %d).</translation>
    </message>
    <message>
        <source>An out of sequence line has been detected: %s</source>
        <translation>Wykryto zakład poza kolejnością: %s</translation>
    </message>
    <message>
        <source>Delete line set:  &quot;%s&quot;?</source>
        <translation>Usunąć zestaw zakładów:  „%s”?</translation>
    </message>
    <message>
        <source>You already have some lines loaded. Do you want
to replace these lines or add to them?</source>
        <translation>Masz już wczytane zakłady. Czy chcesz
je zastąpić, czy dodać do nich nowe?</translation>
    </message>
    <message>
        <source>A line set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Tytuł zestawu zakładów nie może zawierać „]” ani znaków sterujących.</translation>
    </message>
    <message>
        <source>These lines carry no bonus numbers, which every line of this lottery needs.
Choose the bonus balls with the Bonus Balls filter and build the lines again.
Nothing was saved.</source>
        <translation>Te zakłady nie mają liczb dodatkowych, których wymaga każdy zakład tej loterii.
Wybierz liczby dodatkowe filtrem liczb dodatkowych i utwórz zakłady ponownie.
Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The line %s is not a line of this lottery and cannot be saved.
Nothing was saved.</source>
        <translation>Zakład %s nie jest zakładem tej loterii i nie można go zapisać.
Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Building Reduced List</source>
        <translation>Tworzenie listy zredukowanej</translation>
    </message>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Cel: co najmniej 1 zakład z %d trafionymi liczbami.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Cel: co najmniej %d zakładów z %d trafionymi liczbami.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Optymalizacja pod: największe wygrane</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Optymalizacja pod: najmniej zakładów</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Rozmiar listy zredukowanej:</translation>
    </message>
    <message>
        <source>List Reduction Results</source>
        <translation>Wyniki redukcji listy</translation>
    </message>
    <message>
        <source>Lines in full list:</source>
        <translation>Zakłady na pełnej liście:</translation>
    </message>
    <message>
        <source>Lines in reduced list:</source>
        <translation>Zakłady na liście zredukowanej:</translation>
    </message>
    <message>
        <source>Reduction ratio:</source>
        <translation>Współczynnik redukcji:</translation>
    </message>
    <message>
        <source>Line Statistics Results</source>
        <translation>Wyniki statystyki zakładów</translation>
    </message>
    <message>
        <source>Lines in filter set:</source>
        <translation>Zakłady zestawu filtrów:</translation>
    </message>
    <message>
        <source>Test lines:</source>
        <translation>Zakłady testowe:</translation>
    </message>
    <message>
        <source>Test lines/filter lines:</source>
        <translation>Zakłady testowe/filtrowane:</translation>
    </message>
    <message>
        <source>and also %s entries having</source>
        <translation>a także %s zakładów z</translation>
    </message>
    <message>
        <source>of lines give %s entry having</source>
        <translation>zakładów daje %s trafienie z</translation>
    </message>
    <message>
        <source>of lines give %s entries having</source>
        <translation>zakładów daje %s trafień z</translation>
    </message>
    <message>
        <source>No entries found with</source>
        <translation>Nie znaleziono zakładów z</translation>
    </message>
    <message>
        <source>%d correct.</source>
        <translation>%d trafionymi.</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %d entry with %d correct</source>
        <translation>Gwarantowana minimalna wygrana: %d zakład z %d trafionymi</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %ld entries with %d correct</source>
        <translation>Gwarantowana minimalna wygrana: %ld zakładów z %d trafionymi</translation>
    </message>
    <message>
        <source>This list cannot be reduced.</source>
        <translation>Tej listy nie można zredukować.</translation>
    </message>
    <message>
        <source>%s (reduced)</source>
        <translation>%s (zredukowana)</translation>
    </message>
    <message>
        <source>The current set of lines is not a reduced list, so there is</source>
        <translation>Bieżący zestaw zakładów nie jest listą zredukowaną, więc nie ma</translation>
    </message>
    <message>
        <source>no full list against which to check its performance.</source>
        <translation>pełnej listy, względem której można sprawdzić jego skuteczność.</translation>
    </message>
    <message>
        <source>Instead, the lines will be assessed as if they were a</source>
        <translation>Zamiast tego zakłady zostaną ocenione tak, jakby były</translation>
    </message>
    <message>
        <source>reduced list of the full 14 million possible lottery entries.</source>
        <translation>listą zredukowaną z pełnych 14 milionów możliwych zakładów.</translation>
    </message>
    <message>
        <source>reduced list based on the currently loaded filters.</source>
        <translation>listą zredukowaną opartą na obecnie wczytanych filtrach.</translation>
    </message>
    <message>
        <source>Carrying out this check may take a long time. Are you</source>
        <translation>To sprawdzenie może potrwać bardzo długo. Czy na pewno</translation>
    </message>
    <message>
        <source>sure that you want to continue?</source>
        <translation>chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Sprawdzanie losowania %d pod kątem wygranych....</translation>
    </message>
    <message>
        <source>Sorry, no winning lines found!</source>
        <translation>Niestety, nie znaleziono wygrywających zakładów!</translation>
    </message>
    <message>
        <source>       - There are too many winning lines to display at this level -</source>
        <translation>       - Zbyt wiele wygrywających zakładów, by je pokazać na tym poziomie -</translation>
    </message>
    <message>
        <source> + %d Jackpots!</source>
        <translation> + kumulacje: %d!</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Wygrywające zakłady:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Sprawdzone zakłady:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Sprawdzone losowania:</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Wygrane w</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>%d+ correct</source>
        <translation>%d+ trafione</translation>
    </message>
    <message>
        <source>%d correct</source>
        <translation>%d trafione</translation>
    </message>
    <message>
        <source> with bonus</source>
        <translation> z dodatkową</translation>
    </message>
    <message>
        <source>The list of lines is too large to display.

Do you want to check for winning lines anyway?</source>
        <translation>Lista zakładów jest za duża, by ją wyświetlić.

Czy mimo to sprawdzić wygrywające zakłady?</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; not found on the server.</source>
        <translation>Nie znaleziono pliku „%s” na serwerze.</translation>
    </message>
    <message>
        <source>Could not open file &quot;%s&quot; on the server.&lt;%ld&gt;

Try again?</source>
        <translation>Nie można otworzyć pliku „%s” na serwerze.&lt;%ld&gt;

Spróbować ponownie?</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Połączenie z Internetem</translation>
    </message>
    <message>
        <source>An attempt by Tessor to connect to the Internet has failed.
The connection is needed to update operating files.</source>
        <translation>Próba połączenia programu Tessor z Internetem nie powiodła się.
Połączenie jest potrzebne do aktualizacji plików roboczych.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Lottery &quot;%s&quot; is not supported.</source>
        <translation>Loteria „%s” nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>Updating History Data</source>
        <translation>Aktualizacja historii losowań</translation>
    </message>
    <message>
        <source>Reading history data for lottery:</source>
        <translation>Odczyt historii loterii:</translation>
    </message>
    <message>
        <source>Updating Lottery Data</source>
        <translation>Aktualizacja danych loterii</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Odczyt danych loterii:</translation>
    </message>
    <message>
        <source>Missing Lottery Data</source>
        <translation>Brak danych loterii</translation>
    </message>
    <message>
        <source>The program has been unable to update results for your
current lottery. You can either continue to use existing
data, try later, or open another lottery.</source>
        <translation>Program nie mógł zaktualizować wyników Twojej
bieżącej loterii. Możesz nadal używać dotychczasowych danych,
spróbować później lub otworzyć inną loterię.</translation>
    </message>
    <message>
        <source>Open Another Lottery</source>
        <translation>Otwórz inną loterię</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Sorry, no new lotteries available.</source>
        <translation>Niestety, brak nowych loterii.</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loteria</translation>
    </message>
    <message>
        <source>Draws added</source>
        <translation>Dodane losowania</translation>
    </message>
    <message>
        <source>new draws have been added to your history files.</source>
        <translation>nowych losowań dodano do plików historii.</translation>
    </message>
    <message>
        <source>Please compare these results with the official results of the lottery
before you throw away any coupons.</source>
        <translation>Porównaj te wyniki z oficjalnymi wynikami loterii,
zanim wyrzucisz jakiekolwiek kupony.</translation>
    </message>
    <message>
        <source>No update source is set, so there is nothing to download from.

Choose one with File &gt; Download Lottery Data &gt; Update Source...: the bundled demo source, or the address of a web server that holds updates/updates.txt.</source>
        <translation>Nie ustawiono źródła aktualizacji, więc nie ma czego pobierać.

Wybierz je w File &gt; Download Lottery Data &gt; Update Source...: dołączone źródło demonstracyjne lub adres serwera WWW zawierającego updates/updates.txt.</translation>
    </message>
    <message>
        <source>Could not reach the update source at &quot;%s&quot;:
%s</source>
        <translation>Nie można połączyć się ze źródłem aktualizacji „%s”:
%s</translation>
    </message>
    <message>
        <source>Check the address (File &gt; Download Lottery Data &gt; Update Source...) and that its server is running, then try again.</source>
        <translation>Sprawdź adres (File &gt; Download Lottery Data &gt; Update Source...) i czy jego serwer działa, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The %d draws held for &quot;%s&quot; are kept; none were added.</source>
        <translation>Zachowano %d posiadanych losowań loterii „%s”; nie dodano żadnego.</translation>
    </message>
    <message>
        <source>The update source does not offer &quot;%s&quot;.</source>
        <translation>Źródło aktualizacji nie oferuje „%s”.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not offered by the update source, so its results are kept by hand.

Add new draws with View &gt; History, or read a results file with File &gt; File Transfers &gt; Import History Data.</source>
        <translation>Źródło aktualizacji nie oferuje „%s”, więc jej wyniki prowadzi się ręcznie.

Dodaj nowe losowania w View &gt; History albo wczytaj plik wyników przez File &gt; File Transfers &gt; Import History Data.</translation>
    </message>
    <message>
        <source>None of the lotteries held here is offered by the update source, so there is nothing to update.

Lotteries you keep by hand get their results from View &gt; History or File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries fetches those the source offers.</source>
        <translation>Źródło aktualizacji nie oferuje żadnej z posiadanych tu loterii, więc nie ma czego aktualizować.

Loterie prowadzone ręcznie otrzymują wyniki przez View &gt; History lub File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries pobiera loterie oferowane przez źródło.</translation>
    </message>
    <message>
        <source>These histories could not be fetched:</source>
        <translation>Nie udało się pobrać tych historii:</translation>
    </message>
    <message>
        <source>The update index offers &quot;%s&quot;, which is not a plain lottery file name. It has been skipped.</source>
        <translation>Indeks aktualizacji oferuje „%s”, co nie jest zwykłą nazwą pliku loterii. Pominięto go.</translation>
    </message>
    <message>
        <source>The update index gives &quot;%s&quot; as a location of lottery data, which is not allowed. The update has been stopped.</source>
        <translation>Indeks aktualizacji podaje „%s” jako położenie danych loterii, co jest niedozwolone. Aktualizację przerwano.</translation>
    </message>
    <message>
        <source>The lottery file &quot;%s&quot; on the server is not a valid lottery file. It has not been saved.</source>
        <translation>Plik loterii „%s” na serwerze nie jest prawidłowym plikiem loterii. Nie został zapisany.</translation>
    </message>
    <message>
        <source>Tessor : %s</source>
        <translation>Tessor : %s</translation>
    </message>
    <message>
        <source>lines.txt</source>
        <translation>lines.txt</translation>
    </message>
    <message>
        <source>Group Statistics</source>
        <translation>Statystyka grup</translation>
    </message>
    <message>
        <source>Winning Number Statistics</source>
        <translation>Statystyka wylosowanych liczb</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Statystyka losowań</translation>
    </message>
    <message>
        <source>Winning Number Pair Statistics</source>
        <translation>Statystyka wylosowanych par</translation>
    </message>
    <message>
        <source>Winning Number Triads Statistics</source>
        <translation>Statystyka wylosowanych trójek</translation>
    </message>
    <message>
        <source>Selected Lines</source>
        <translation>Wybrane zakłady</translation>
    </message>
    <message>
        <source>Lotto coupon</source>
        <translation>Kupon lotto</translation>
    </message>
    <message>
        <source>Winning Number Pairs</source>
        <translation>Wylosowane pary</translation>
    </message>
    <message>
        <source>Winning Number Triads</source>
        <translation>Wylosowane trójki</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Strona %d</translation>
    </message>
    <message>
        <source> continued...</source>
        <translation> (ciąg dalszy)...</translation>
    </message>
    <message>
        <source>Tessor Filters : %s</source>
        <translation>Filtry Tessor : %s</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Total filters: %d</source>
        <translation>Razem filtrów: %d</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Bok</translation>
    </message>
    <message>
        <source>Coupon  %d</source>
        <translation>Kupon  %d</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; is designed to be printed
on paper size A4 in portrait orientation.</source>
        <translation>Dokument „%s” jest przeznaczony do druku
na papierze A4 w orientacji pionowej.</translation>
    </message>
    <message>
        <source>Could not set printer abort procedure.</source>
        <translation>Nie można ustawić procedury przerywania drukarki.</translation>
    </message>
    <message>
        <source>Please enter a number, or pair of numbers,
between 1 and %d.</source>
        <translation>Wprowadź liczbę lub parę liczb
od 1 do %d.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer is too small
to accommodate this image in landscape orientation.
Please reset to portrait orientation and try again.</source>
        <translation>Rozmiar papieru wybrany dla drukarki jest za mały
na ten obraz w orientacji poziomej.
Przełącz na orientację pionową i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer
is too small to accommodate this image.</source>
        <translation>Rozmiar papieru wybrany dla drukarki
jest za mały na ten obraz.</translation>
    </message>
    <message>
        <source>The coupon must have between 1 and %d boards.</source>
        <translation>Kupon musi mieć od 1 do %d pól.</translation>
    </message>
    <message>
        <source>Boards across must be between 1 and the number of boards.</source>
        <translation>Liczba pól w poziomie musi wynosić od 1 do liczby pól.</translation>
    </message>
    <message>
        <source>%d columns by %d rows hold only %d numbers; each board needs %d.</source>
        <translation>%d kolumn na %d wierszy mieści tylko %d liczb; każde pole potrzebuje %d.</translation>
    </message>
    <message>
        <source>Each distance must be between 0 and %d.</source>
        <translation>Każda odległość musi wynosić od 0 do %d.</translation>
    </message>
    <message>
        <source>This lottery has no coupon layout yet: the positions of its boards and numbers
on the paper coupon are missing. Enter them in &quot;Coupon Layout&quot;, then print again.</source>
        <translation>Ta loteria nie ma jeszcze układu kuponu: brakuje położeń jej pól i liczb
na papierowym kuponie. Wprowadź je w „Układ kuponu”, a następnie drukuj ponownie.</translation>
    </message>
    <message>
        <source>%d Horizontal</source>
        <translation>%d poziomo</translation>
    </message>
    <message>
        <source>%d Vertical</source>
        <translation>%d pionowo</translation>
    </message>
    <message>
        <source>%d Diagonal A</source>
        <translation>%d ukośnie A</translation>
    </message>
    <message>
        <source>%d Diagonal B</source>
        <translation>%d ukośnie B</translation>
    </message>
    <message>
        <source>Decades</source>
        <translation>Dziesiątki</translation>
    </message>
    <message>
        <source>Dozens</source>
        <translation>Tuziny</translation>
    </message>
    <message>
        <source>&amp;Time allowed for each file:</source>
        <translation>&amp;Limit czasu na plik:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>The server did not send &quot;%s&quot; within %d seconds. Try again later.</source>
        <translation>Serwer nie wysłał „%s” w ciągu %d sekund. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The server sent the request for &quot;%s&quot; on to &quot;%s&quot;, another server. It was not followed.</source>
        <translation>Serwer przekazał żądanie „%s” do „%s”, innego serwera. Przekierowanie nie zostało wykonane.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an http, https or file location.</source>
        <translation>„%s” nie jest adresem http, https ani pliku.</translation>
    </message>
    <message>
        <source>The lottery file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Plik loterii %s został zapisany przez nowszą wersję tego programu i ta wersja nie może go odczytać.
Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,
which this version of the program cannot play yet.
The file has been left as it is.</source>
        <translation>Plik loterii %s opisuje loterię %d liczb z %d z %d liczbami dodatkowymi,
której ta wersja programu jeszcze nie obsługuje.
Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The history file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Plik historii %s został zapisany przez nowszą wersję tego programu i ta wersja nie może go odczytać.
Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The history file %s is not in the form this lottery&apos;s history is kept in.
The file has been left as it is.</source>
        <translation>Plik historii %s nie ma postaci, w której przechowywana jest historia tej loterii.
Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program and is left as it is</source>
        <translation>został zapisany przez nowszą wersję tego programu i pozostaje bez zmian</translation>
    </message>
    <message>
        <source>it does not begin with the version line of its form and is left as it is</source>
        <translation>nie zaczyna się od wiersza wersji swojej postaci i pozostaje bez zmian</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Uninstall Tessor</source>
        <translation>Odinstaluj program Tessor</translation>
    </message>
    <message>
        <source>Choose OK to remove Tessor from this computer</source>
        <translation>Wybierz OK, aby usunąć program Tessor z tego komputera,</translation>
    </message>
    <message>
        <source>or choose exit to cancel Uninstall.</source>
        <translation>lub Przerwij, aby anulować odinstalowanie.</translation>
    </message>
    <message>
        <source>Once OK is selected there will be no</source>
        <translation>Po wybraniu OK nie będzie już</translation>
    </message>
    <message>
        <source>further opportunity to stop the process</source>
        <translation>możliwości przerwania</translation>
    </message>
    <message>
        <source>of uninstalling Tessor files. </source>
        <translation>odinstalowywania plików programu Tessor. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Uninstall</source>
        <translation>Przerwij odinstalowanie</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Uninstall cannot be run from this directory.</source>
        <translation>Odinstalowania nie można uruchomić z tego folderu.</translation>
    </message>
    <message>
        <source>The uninstall program cannot be run while
Tessor is running.</source>
        <translation>Programu odinstalowującego nie można uruchomić,
gdy działa program Tessor.</translation>
    </message>
    <message>
        <source>Tessor Removed</source>
        <translation>Program Tessor usunięty</translation>
    </message>
    <message>
        <source>Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, the menu entries and desktop launcher, and the filter file type.</source>
        <translation>Program Tessor został usunięty z tego komputera: program, jego pomoc i loterie demonstracyjne w %s, pozycje menu i skrót na pulpicie oraz typ pliku filtrów.</translation>
    </message>
    <message>
        <source>The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; run Untessor again once the file can be deleted.</source>
        <translation>Usuwanie zatrzymało się na %s, którego nie udało się usunąć (%s). Kolejne pliki są nadal w %s; uruchom Untessor ponownie, gdy plik będzie można usunąć.</translation>
    </message>
    <message>
        <source>Your data files were kept:</source>
        <translation>Twoje pliki danych zostały zachowane:</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>folder nie jest pusty</translation>
    </message>
    <message>
        <source>No data files of yours were found in %s.</source>
        <translation>W %s nie znaleziono Twoich plików danych.</translation>
    </message>
    <message>
        <source>%d lottery file(s)</source>
        <translation>pliki loterii: %d</translation>
    </message>
    <message>
        <source>%d history file(s)</source>
        <translation>pliki historii: %d</translation>
    </message>
    <message>
        <source>%d filter file(s)</source>
        <translation>pliki filtrów: %d</translation>
    </message>
    <message>
        <source>%d line-set file(s)</source>
        <translation>pliki zestawów zakładów: %d</translation>
    </message>
    <message>
        <source>%d other file(s)</source>
        <translation>inne pliki: %d</translation>
    </message>
</context>
</TS>
