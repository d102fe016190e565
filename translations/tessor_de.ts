<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Setup</name>
    <message>
        <source>Install Tessor</source>
        <translation>Tessor installieren</translation>
    </message>
    <message>
        <source>Licence Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Installation Directory</source>
        <translation>Installationsverzeichnis</translation>
    </message>
    <message>
        <source>Directory to install Tessor :</source>
        <translation>Verzeichnis für Tessor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit Install</source>
        <translation>Installation beenden</translation>
    </message>
    <message>
        <source>Disk Space Required</source>
        <translation>Benötigter Speicherplatz</translation>
    </message>
    <message>
        <source>This Tessor installation requires</source>
        <translation>Diese Tessor-Installation benötigt</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>of disk space.</source>
        <translation>Speicherplatz.</translation>
    </message>
    <message>
        <source>The available space on drive</source>
        <translation>Der freie Speicherplatz auf Laufwerk</translation>
    </message>
    <message>
        <source>is</source>
        <translation>beträgt</translation>
    </message>
    <message>
        <source>Installing Files</source>
        <translation>Dateien werden installiert</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>Schreibe:</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Diese Datei ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>&amp;Ja, alle</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>J&amp;a</translation>
    </message>
    <message>
        <source>An existing copy of Tessor has been detected.
It will be updated to the latest version.</source>
        <translation>Eine vorhandene Tessor-Installation wurde gefunden.
Sie wird auf die neueste Version aktualisiert.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Missing installation file: %s</source>
        <translation>Installationsdatei fehlt: %s</translation>
    </message>
    <message>
        <source>A drive must be specified.</source>
        <translation>Es muss ein Laufwerk angegeben werden.</translation>
    </message>
    <message>
        <source>Failed to create directory %s.</source>
        <translation>Das Verzeichnis %s konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Invalid drive: %s.</source>
        <translation>Ungültiges Laufwerk: %s.</translation>
    </message>
    <message>
        <source>Tessor requires %s Mb free disk space.
The space available on this drive is only %s Mb.
Do you want to exit Setup?</source>
        <translation>Tessor benötigt %s MB freien Speicherplatz.
Auf diesem Laufwerk sind nur %s MB frei.
Möchten Sie die Installation beenden?</translation>
    </message>
    <message>
        <source>The files installed so far will be deleted if
you exit before the installation is complete.</source>
        <translation>Die bisher installierten Dateien werden gelöscht,
wenn Sie vor Abschluss der Installation beenden.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: Dateifehler: %s</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Dateifehler: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Ein unbekannter Fehler hat den erfolgreichen Abschluss
eines Vorgangs mit der Datei %s verhindert.</translation>
    </message>
    <message>
        <source>Shortcut to %s</source>
        <translation>Verknüpfung zu %s</translation>
    </message>
    <message>
        <source>Uninstall %s</source>
        <translation>%s deinstallieren</translation>
    </message>
    <message>
        <source>%s Help</source>
        <translation>%s-Hilfe</translation>
    </message>
    <message>
        <source>Tessor Filter File</source>
        <translation>Tessor-Filterdatei</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>Tessor has been installed in %s.</source>
        <translation>Tessor wurde in %s installiert.</translation>
    </message>
    <message>
        <source>Tessor in %s has been updated to this version.</source>
        <translation>Tessor in %s wurde auf diese Version aktualisiert.</translation>
    </message>
    <message>
        <source>the applications menu (folder &quot;%s&quot;)</source>
        <translation>dem Anwendungsmenü (Ordner „%s“)</translation>
    </message>
    <message>
        <source>, the Tessor launcher on the desktop</source>
        <translation>, dem Tessor-Starter auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>Start it from %s, or with the command %s.</source>
        <translation>Starten Sie es aus %s oder mit dem Befehl %s.</translation>
    </message>
    <message>
        <source>Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).</source>
        <translation>Ihre Lotterien, Ziehungsarchive, Filter und Tippsätze liegen in %s (in $TESSOR_HOME, falls gesetzt).</translation>
    </message>
    <message>
        <source>each user&apos;s ~/.local/share/Tessor</source>
        <translation>dem Ordner ~/.local/share/Tessor jedes Benutzers</translation>
    </message>
    <message>
        <source>To remove Tessor, choose &quot;%s&quot; in the applications menu or run %s. Your data files are kept.</source>
        <translation>Um Tessor zu entfernen, wählen Sie „%s“ im Anwendungsmenü oder führen Sie %s aus. Ihre Datendateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>&amp;Start Tessor</source>
        <translation>Tessor &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Tessor</name>
    <message>
        <source>Winning Numbers</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Winning Bonus Numbers</source>
        <translation>Gewinn-Zusatzzahlen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;aare</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>&amp;Paare</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Drillinge</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Statistik für Kugel</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Auf Kugel anwenden</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Gewinnsätze</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>&amp;Vorheriger Satz</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>&amp;Nächster Satz</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Sperren</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>Tipps &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>und mindestens</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Satz &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Satz &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Satz &amp;3</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Neues Paar</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Neuer &amp;Drilling</translation>
    </message>
    <message>
        <source>Select up to 5 bankers</source>
        <translation>Bis zu 5 Bankzahlen wählen</translation>
    </message>
    <message>
        <source>If no bonus ball is selected, lines are built from the full range of bonus numbers.</source>
        <translation>Ist keine Zusatzzahl gewählt, werden die Tipps aus dem ganzen Bereich der Zusatzzahlen gebildet.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>&amp;Copy Sets</source>
        <translation>Sätze &amp;kopieren</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>&amp;Bild speichern...</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Dateifehler: %s</translation>
    </message>
    <message>
        <source>Zoom is offered for the numbers charts only: choose &quot;Numbers&quot; to zoom.</source>
        <translation>Zoomen gibt es nur für die Zahlendiagramme: Wählen Sie „Zahlen“.</translation>
    </message>
    <message>
        <source>Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.</source>
        <translation>Zum Zoomen muss jeder Balken mindestens 2 zählen und die Balken müssen sich unterscheiden: Wählen Sie mehr Ziehungen.</translation>
    </message>
    <message>
        <source>Spreads the bars between the lowest and the highest count.</source>
        <translation>Verteilt die Balken zwischen der niedrigsten und der höchsten Anzahl.</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Zahlenpaar hinzufügen</translation>
    </message>
    <message>
        <source>Add a Number Triad</source>
        <translation>Zahlendrilling hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <translation>Bitte geben Sie einen für diese Lotterie gültigen Wert ein.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <translation>Dieselbe Zahl kann nicht zweimal eingegeben werden.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Draws still to process: %d</source>
        <translation>Noch zu verarbeitende Ziehungen: %d</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>Satz &amp;laden</translation>
    </message>
    <message>
        <source>Numbers
in set</source>
        <translation>Zahlen
im Satz</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Abgedeckte
Jackpots</translation>
    </message>
    <message>
        <source>Draw history</source>
        <translation>Ziehungsarchiv</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Define hot filters</source>
        <translation>Heiße Filter festlegen</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter</source>
        <translation>Wenn seit der letzten Ziehung eines Filters</translation>
    </message>
    <message>
        <source>was last drawn, then it is &apos;Hot&apos; if N is</source>
        <translation>N Ziehungen vergangen sind, ist er „heiß“, wenn N</translation>
    </message>
    <message>
        <source>greater than expected by:</source>
        <translation>um mehr als erwartet übersteigt:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>Prozent.</translation>
    </message>
    <message>
        <source>Accept entries which fail up to</source>
        <translation>Tipps annehmen, die bis zu</translation>
    </message>
    <message>
        <source>categories from</source>
        <translation>Kategorien nicht erfüllen, aus</translation>
    </message>
    <message>
        <source>Filters failed</source>
        <translation>Nicht erfüllte Filter</translation>
    </message>
    <message>
        <source>Jackpots</source>
        <translation>Jackpots</translation>
    </message>
    <message>
        <source>Filters
in set</source>
        <translation>Filter
im Satz</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>Filter &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Gewinnfilter – Einrichten</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Gewinnfilter beruhen auf</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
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
        <translation>Fehler beim Starten von Tessor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Lottery line builder</source>
        <translation>Tippgenerator für Lotterien</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message>
        <source>Save changes to filter set
&apos;%s&apos; ?</source>
        <translation>Änderungen am Filtersatz
&apos;%s&apos; speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Load lines</source>
        <translation>Tipps laden</translation>
    </message>
    <message>
        <source>Loaded Filters</source>
        <translation>Geladene Filter</translation>
    </message>
    <message>
        <source>Save changes to line set
&apos;%s&apos; ?</source>
        <translation>Änderungen am Tippsatz
&apos;%s&apos; speichern?</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Änderungen am </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>The numbers drawn change, so the current lines no longer fit the lottery
and will be removed. Save the lines &apos;%s&apos; first?</source>
        <translation>Die Anzahl gezogener Zahlen ändert sich, daher passen die aktuellen Tipps nicht mehr zur Lotterie
und werden entfernt. Die Tipps &apos;%s&apos; vorher speichern?</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The file has been set aside as %s; the lottery opens without them.</source>
        <translation>Die vom letzten Mal aufbewahrten Filter und Tipps (%s) sind beschädigt.
Die Datei wurde als %s beiseitegelegt; die Lotterie wird ohne sie geöffnet.</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The lottery opens without them.</source>
        <translation>Die vom letzten Mal aufbewahrten Filter und Tipps (%s) sind beschädigt.
Die Lotterie wird ohne sie geöffnet.</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <translation>Der Server antwortet seit 30 Sekunden nicht.
Möglicherweise ist er ausgelastet. Sie können auf eine
Antwort warten oder das Programm jetzt beenden und es später erneut versuchen.

Wählen Sie „Ja“, um jetzt zu beenden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>Datei&amp;übertragung</translation>
    </message>
    <message>
        <source>Download Lotte&amp;ry Data</source>
        <translation>Lotteriedaten &amp;herunterladen</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>Tipps druc&amp;ken</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Stat&amp;istik drucken</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Tipps</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Date F&amp;ormat</source>
        <translation>Datums&amp;format</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>Lotterie ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>Lotterie &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>Ne&amp;ue Lotterie</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Filterdatei &amp;öffnen</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>Neue Filter&amp;datei</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>Arbeitsdatei &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>Arbeitsdatei &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Current Lottery Only</source>
        <translation>Nur &amp;aktuelle Lotterie</translation>
    </message>
    <message>
        <source>&amp;All Lotteries</source>
        <translation>A&amp;lle Lotterien</translation>
    </message>
    <message>
        <source>&amp;New Lotteries</source>
        <translation>&amp;Neue Lotterien</translation>
    </message>
    <message>
        <source>Update &amp;Source...</source>
        <translation>Daten&amp;quelle...</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>An &amp;Drucker senden</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>In Da&amp;tei schreiben</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>&amp;Schnellstart-Assistent</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>&amp;Heiße und kalte Filter</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Heiße &amp;Zahlensätze</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>Aktuelle Filter &amp;entfernen</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>&amp;Filtersatz laden</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>Filtersatz l&amp;öschen</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>&amp;Tippsatz laden</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>Tippsatz lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>Aktuelle Filter s&amp;peichern</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Aktuelle Tipps spei&amp;chern</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>T&amp;ipp-Editor</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>Tipp-&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Ziehungs&amp;archiv</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>Ge&amp;winnzahlen</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Gewinnfi&amp;lter</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>F&amp;ilterfenster</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>&amp;Gruppenstatistik</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>&amp;Ziehungsstatistik</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Za&amp;hlenstatistik</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>Zahlen&amp;paare</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>Zahlen&amp;drillinge</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Ziehungsdaten im&amp;portieren</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>Ziehungsdaten e&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>S&amp;tandard-Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>Ziehungs-S&amp;ymbolleiste</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>In&amp;dex...</translation>
    </message>
    <message>
        <source>The &amp;Filters Window</source>
        <translation>Das &amp;Filterfenster</translation>
    </message>
    <message>
        <source>&amp;Working Files</source>
        <translation>&amp;Arbeitsdateien</translation>
    </message>
    <message>
        <source>&amp;Building Lines</source>
        <translation>Tipps &amp;erstellen</translation>
    </message>
    <message>
        <source>The Line &amp;Analyser</source>
        <translation>Die Tipp-A&amp;nalyse</translation>
    </message>
    <message>
        <source>The &amp;Line Editor</source>
        <translation>Der Tipp-Edi&amp;tor</translation>
    </message>
    <message>
        <source>&amp;Downloading Lottery Data</source>
        <translation>Lotteriedaten &amp;herunterladen</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Rundgang</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>Ü&amp;ber Tessor...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Eine andere Lotterie öffnen</translation>
    </message>
    <message>
        <source>Change the settings and coupon layout of the current lottery</source>
        <translation>Einstellungen und Spielschein der aktuellen Lotterie ändern</translation>
    </message>
    <message>
        <source>Define a new lottery</source>
        <translation>Eine neue Lotterie anlegen</translation>
    </message>
    <message>
        <source>Use another filter file</source>
        <translation>Eine andere Filterdatei verwenden</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Eine neue Filterdatei beginnen</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Eine Arbeitsdatei in einen anderen Ordner kopieren</translation>
    </message>
    <message>
        <source>Copy a working file from another folder</source>
        <translation>Eine Arbeitsdatei aus einem anderen Ordner kopieren</translation>
    </message>
    <message>
        <source>Add past draws from a text file to the history</source>
        <translation>Vergangene Ziehungen aus einer Textdatei ins Archiv übernehmen</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Die vergangenen Ziehungen in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Download the latest results of the current lottery</source>
        <translation>Die neuesten Ergebnisse der aktuellen Lotterie herunterladen</translation>
    </message>
    <message>
        <source>Download the latest results of every lottery held</source>
        <translation>Die neuesten Ergebnisse aller vorhandenen Lotterien herunterladen</translation>
    </message>
    <message>
        <source>Download lotteries that are not held yet</source>
        <translation>Lotterien herunterladen, die noch nicht vorhanden sind</translation>
    </message>
    <message>
        <source>Choose the web server or folder lottery data are downloaded from</source>
        <translation>Webserver oder Ordner wählen, von dem Lotteriedaten geladen werden</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Die aktuellen Tipps drucken</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Die aktuellen Tipps in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Print these statistics</source>
        <translation>Diese Statistik drucken</translation>
    </message>
    <message>
        <source>Write these statistics to a text file</source>
        <translation>Diese Statistik in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Build lines in a few steps with the quick start wizard</source>
        <translation>Mit dem Schnellstart-Assistenten in wenigen Schritten Tipps erstellen</translation>
    </message>
    <message>
        <source>Load the hot, cold or neutral groups as filters</source>
        <translation>Die heißen, kalten oder neutralen Gruppen als Filter laden</translation>
    </message>
    <message>
        <source>Load number sets from the clipboard</source>
        <translation>Zahlensätze aus der Zwischenablage laden</translation>
    </message>
    <message>
        <source>Remove every filter from the filters window</source>
        <translation>Alle Filter aus dem Filterfenster entfernen</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Einen gespeicherten Filtersatz laden</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Einen gespeicherten Filtersatz löschen</translation>
    </message>
    <message>
        <source>Load a saved set of lines.</source>
        <translation>Einen gespeicherten Tippsatz laden.</translation>
    </message>
    <message>
        <source>Delete a previously saved set of lines.</source>
        <translation>Einen früher gespeicherten Tippsatz löschen.</translation>
    </message>
    <message>
        <source>Save the current filters as a filter set</source>
        <translation>Die aktuellen Filter als Filtersatz speichern</translation>
    </message>
    <message>
        <source>Save the current set of lines.</source>
        <translation>Den aktuellen Tippsatz speichern.</translation>
    </message>
    <message>
        <source>Edit the current set of lines.</source>
        <translation>Den aktuellen Tippsatz bearbeiten.</translation>
    </message>
    <message>
        <source>Show dates as day/month/year</source>
        <translation>Datum als Tag/Monat/Jahr anzeigen</translation>
    </message>
    <message>
        <source>Show dates as month/day/year</source>
        <translation>Datum als Monat/Tag/Jahr anzeigen</translation>
    </message>
    <message>
        <source>Open or close the line analyser</source>
        <translation>Die Tipp-Analyse öffnen oder schließen</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Die vergangenen Ziehungen ansehen und bearbeiten</translation>
    </message>
    <message>
        <source>Show how often each number has been drawn</source>
        <translation>Zeigen, wie oft jede Zahl gezogen wurde</translation>
    </message>
    <message>
        <source>Find the filter sets that recent draws passed</source>
        <translation>Die Filtersätze finden, die die letzten Ziehungen erfüllt haben</translation>
    </message>
    <message>
        <source>Bring the filters window to the front</source>
        <translation>Das Filterfenster in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Bring the group statistics to the front</source>
        <translation>Die Gruppenstatistik in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Bring the draws statistics to the front</source>
        <translation>Die Ziehungsstatistik in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Bring the number statistics to the front</source>
        <translation>Die Zahlenstatistik in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Bring the number pair statistics to the front</source>
        <translation>Die Statistik der Zahlenpaare in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Bring the number triad statistics to the front</source>
        <translation>Die Statistik der Zahlendrillinge in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Die Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Die Standard-Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Die Ziehungs-Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Die Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>Find a help topic by keyword</source>
        <translation>Ein Hilfethema über ein Stichwort finden</translation>
    </message>
    <message>
        <source>Open this help topic</source>
        <translation>Dieses Hilfethema öffnen</translation>
    </message>
    <message>
        <source>Take a short tour of the program</source>
        <translation>Einen kurzen Rundgang durch das Programm machen</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and copyright</source>
        <translation>Name, Version und Copyright des Programms anzeigen</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Nutzen:</translation>
    </message>
    <message>
        <source>Select Dates</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Ziehungen vom</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Ziehungen gesamt:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Lotterie öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>About Tessor</source>
        <translation>Über Tessor</translation>
    </message>
    <message>
        <source>Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.</source>
        <translation>Erstellt, reduziert, prüft und druckt Tipps für Zahlenlotterien mit 5 oder 6 Zahlen.</translation>
    </message>
    <message>
        <source>Tessor Help</source>
        <translation>Tessor-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Rundgang</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Ziehungsdaten exportieren</translation>
    </message>
    <message>
        <source>Send to File</source>
        <translation>In Datei schreiben</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Benutzerfilter</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Zahlenfilter</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Abstandsfilter</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filter	Beschreibung	Erw. alle	 Tatsächliche Abstände           </translation>
    </message>
    <message>
        <source>&amp;Build Lines</source>
        <translation>Tipps &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>Tipps &amp;ansehen</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Re&amp;duzieren</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>Tipp-S&amp;tatistik</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>%s Filters: </source>
        <translation>%s Filter: </translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 Jackpot</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s Jackpots</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 Ziehung</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s Ziehungen</translation>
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
        <translation>%s Tipps:</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Letzte Ziehung:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Drawn    Every           %</source>
        <translation>Gezogen  Alle            %</translation>
    </message>
    <message>
        <source>Draw History (all draws)</source>
        <translation>Ziehungsarchiv (alle Ziehungen)</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>Filter &amp;bearbeiten</translation>
    </message>
    <message>
        <source>All the filters have been selected in
category &quot;%s&quot;.

Remove these filters?</source>
        <translation>In der Kategorie „%s“ sind alle Filter
ausgewählt.

Diese Filter entfernen?</translation>
    </message>
    <message>
        <source>Building Lines...</source>
        <translation>Tipps werden erstellt...</translation>
    </message>
    <message>
        <source>Checking %s lottery lines....</source>
        <translation>%s Lotterietipps werden geprüft....</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Gefundene passende Tipps:</translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Prüfe Tipp:</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>Erstellung &amp;stoppen</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Erstellungsoptionen</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Erweiterte Erstellungsoptionen aktivieren</translation>
    </message>
    <message>
        <source>&amp;Build reduced list</source>
        <translation>&amp;Reduzierte Liste erstellen</translation>
    </message>
    <message>
        <source>&amp;Only accept entries which pass all categories</source>
        <translation>&amp;Nur Tipps annehmen, die alle Kategorien erfüllen</translation>
    </message>
    <message>
        <source>&amp;Accept entries which fail up to</source>
        <translation>Tipps &amp;annehmen, die bis zu</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Zahlensätze</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>N&amp;ur Tipps annehmen, die alle Zahlensätze erfüllen</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Tipps anne&amp;hmen, die bis zu</translation>
    </message>
    <message>
        <source>number sets from</source>
        <translation>Zahlensätze nicht erfüllen, aus</translation>
    </message>
    <message>
        <source>Add at least one filter before building lines: double-click a category.</source>
        <translation>Fügen Sie vor dem Erstellen mindestens einen Filter hinzu: Doppelklicken Sie auf eine Kategorie.</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Erweiterte Erstellungsoptionen</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Tippliste auf den aktuellen Filtern aufbauen</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>&amp;Normale Erstellung</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Eine normale Erstellung ausführen.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>Tipps &amp;auflisten, die Filter nicht erfüllen</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Alle Tipps auflisten, die die aktuellen Filter nicht erfüllen.</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Neue Liste mit den Tipps im Speicher kombinieren</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>Filter nur auf die aktuelle Liste an&amp;wenden</translation>
    </message>
    <message>
        <source>Keep only the lines in memory which pass the current filters.</source>
        <translation>Nur die Tipps im Speicher behalten, die die aktuellen Filter erfüllen.</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>&amp;Vorherige Tipps zur erstellten Liste hinzufügen</translation>
    </message>
    <message>
        <source>Build a new list and add the lines already in memory to it.</source>
        <translation>Eine neue Liste erstellen und die Tipps im Speicher hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>Gemeinsame Tipps von der Erstellung &amp;ausschließen</translation>
    </message>
    <message>
        <source>Build a new list without the lines already in memory, and keep
the lines in memory which the new list does not hold.</source>
        <translation>Eine neue Liste ohne die Tipps im Speicher erstellen und die Tipps
im Speicher behalten, die die neue Liste nicht enthält.</translation>
    </message>
    <message>
        <source>Logical equivalent: %s</source>
        <translation>Logische Entsprechung: %s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Reduktion des Tippsatzes einrichten</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>&amp;Standardreduktion</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>&amp;Optimale Reduktion</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Wenn ein Tipp der vollen Liste den Jackpot gewinnt...</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Garantiertes Ergebnis in der reduzierten Liste</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>mit</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Optimieren für</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Minimale Tippzahl</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Maximale Gewinne</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>Anzahl Durchläufe</translation>
    </message>
    <message>
        <source>- single -</source>
        <translation>- einzeln -</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Mindestens 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Mindestens 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Mindestens 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Mindestens 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Mindestens 10</translation>
    </message>
    <message>
        <source>At least &amp;2</source>
        <translation>Mindestens &amp;2</translation>
    </message>
    <message>
        <source>At least &amp;3</source>
        <translation>Mindestens &amp;3</translation>
    </message>
    <message>
        <source>At least &amp;4</source>
        <translation>Mindestens &amp;4</translation>
    </message>
    <message>
        <source>At least &amp;5</source>
        <translation>Mindestens &amp;5</translation>
    </message>
    <message>
        <source>winning entries</source>
        <translation>Gewinntipps</translation>
    </message>
    <message>
        <source>numbers correct</source>
        <translation>Richtige</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Archivfilter</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>nur annehmen</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>Tipps, die mit</translation>
    </message>
    <message>
        <source>numbers in the</source>
        <translation>Zahlen übereinstimmen in den</translation>
    </message>
    <message>
        <source>currently selected draws.</source>
        <translation>aktuell gewählten Ziehungen.</translation>
    </message>
    <message>
        <source>User Defined %s</source>
        <translation>Benutzerdefiniert: %s</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Filterwert</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Festlegen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Save Filter Set</source>
        <translation>Filtersatz speichern</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Titel des Filtersatzes:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>&amp;New filter set</source>
        <translation>&amp;Neuer Filtersatz</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>Aktuellen Satz a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Select Filter Set</source>
        <translation>Filtersatz wählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Neue Filterdatei</translation>
    </message>
    <message>
        <source>Enter new file name:</source>
        <translation>Neuen Dateinamen eingeben:</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Filterdatei öffnen</translation>
    </message>
    <message>
        <source>Filter files of this lottery:</source>
        <translation>Filterdateien dieser Lotterie:</translation>
    </message>
    <message>
        <source>needs a list of lines</source>
        <translation>braucht eine Tippliste</translation>
    </message>
    <message>
        <source>needs at least one draw</source>
        <translation>braucht mindestens eine Ziehung</translation>
    </message>
    <message>
        <source>needs at least two draws</source>
        <translation>braucht mindestens zwei Ziehungen</translation>
    </message>
    <message>
        <source>needs more than 5 draws</source>
        <translation>braucht mehr als 5 Ziehungen</translation>
    </message>
    <message>
        <source>needs more than 10 draws</source>
        <translation>braucht mehr als 10 Ziehungen</translation>
    </message>
    <message>
        <source>needs at least one filter</source>
        <translation>braucht mindestens einen Filter</translation>
    </message>
    <message>
        <source>needs a saved filter set</source>
        <translation>braucht einen gespeicherten Filtersatz</translation>
    </message>
    <message>
        <source>needs a saved line set</source>
        <translation>braucht einen gespeicherten Tippsatz</translation>
    </message>
    <message>
        <source>needs a second filter file</source>
        <translation>braucht eine zweite Filterdatei</translation>
    </message>
    <message>
        <source>waits for the build to end</source>
        <translation>wartet auf das Ende der Erstellung</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.</source>
        <translation>Zum Beginnen wählen Sie Filter, Schnellstart-Assistent, oder doppelklicken Sie auf eine Kategorie, um einen Filter hinzuzufügen. F1 für Hilfe.</translation>
    </message>
    <message>
        <source>To begin, double-click a category to add a filter. F1 for help.</source>
        <translation>Zum Beginnen doppelklicken Sie auf eine Kategorie, um einen Filter hinzuzufügen. F1 für Hilfe.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <source>Pages that mention &quot;%1&quot;</source>
        <translation>Seiten, die „%1“ erwähnen</translation>
    </message>
    <message>
        <source>No page mentions &quot;%1&quot;.</source>
        <translation>Keine Seite erwähnt „%1“.</translation>
    </message>
    <message>
        <source>Layout helper</source>
        <translation>Layout-Hilfe</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Spielfelder:</translation>
    </message>
    <message>
        <source>Boards across:</source>
        <translation>Felder nebeneinander:</translation>
    </message>
    <message>
        <source>Board offset:</source>
        <translation>Feldabstand:</translation>
    </message>
    <message>
        <source>x: from one board to the next one across; y: from one row of boards to the next one down.</source>
        <translation>x: von einem Feld zum nächsten daneben; y: von einer Feldreihe zur nächsten darunter.</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Number pitch:</source>
        <translation>Zahlenabstand:</translation>
    </message>
    <message>
        <source>x: from one number to the next across; y: from one number to the next down.</source>
        <translation>x: von einer Zahl zur nächsten daneben; y: von einer Zahl zur nächsten darunter.</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Zahlenfolge:</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Fills in every number and board position of the board shown; each stays editable.</source>
        <translation>Füllt alle Zahlen- und Feldpositionen des gezeigten Feldes aus; jede bleibt änderbar.</translation>
    </message>
    <message>
        <source>Width, height of the printed mark.</source>
        <translation>Breite, Höhe der gedruckten Markierung.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ziehungsarchiv</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>Ziehung &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>Ziehung &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>Ziehung &amp;löschen</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalysieren</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Gewinnreihen-Editor</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Gewinnreihe – Lotterieziehung</translation>
    </message>
    <message>
        <source>Draw:</source>
        <translation>Ziehung:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Zusatzzahl:</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>Anzahl Gewinner</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 Zusatzzahlen richtig</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 Zusatzzahl richtig</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 Zusatzzahlen richtig</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Nur Zusatzzahl</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Ein Richtiger</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Ein Richtiger + Zusatzzahl</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Zwei Richtige</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Zwei Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Drei Richtige</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Drei Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Vier Richtige</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Vier Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Fünf Richtige</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Fünf Richtige + Zusatzzahl</translation>
    </message>
    <message>
        <source>Lottery Settings</source>
        <translation>Lotterie-Einstellungen</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Name der Lotterie:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Main draw</source>
        <translation>Hauptziehung</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Gezogene Kugeln:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Aus:</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Mehrere Ziehungen pro Tag</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>Nur an &amp;gewählten Tagen spielen</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Zusatzzahlen</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Gezogene Zusatzzahlen:</translation>
    </message>
    <message>
        <source>Bonus balls drawn from:</source>
        <translation>Zusatzzahlen gezogen aus:</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Dieselben Kugeln wie die Hauptziehung</translation>
    </message>
    <message>
        <source>Seperate set of bonus balls</source>
        <translation>Eigene Kugeln für Zusatzzahlen</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>Anzahl Zusatzkugeln:</translation>
    </message>
    <message>
        <source>All %d numbers correct</source>
        <translation>Alle %d Zahlen richtig</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 Zusatzzahl richtig</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 Zusatzzahlen richtig</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Weitere Gewinne</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>numbers only</source>
        <translation>nur Zahlen</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 Zusatzzahl</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 Zusatzzahlen</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Währungszeichen:</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Vor den &amp;Betrag setzen</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>&amp;Spielschein</translation>
    </message>
    <message>
        <source>Coupon Layout</source>
        <translation>Spielschein-Layout</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm.</source>
        <translation>Maße des Spielscheins in 0,1 mm.</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Koordinaten im Format x, y eingeben. Markieren Sie die Zahlen,
die außen im Spielschein-Layout liegen.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Koordinaten der Zahlen in jedem Feld</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>&amp;Hauptfeld</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Zusatzzahlen</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Feldkoordinaten</translation>
    </message>
    <message>
        <source>Boards per coupon</source>
        <translation>Felder pro Spielschein</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Spielschein</translation>
    </message>
    <message>
        <source>Coupon
size:</source>
        <translation>Schein-
größe:</translation>
    </message>
    <message>
        <source>Top left
margins:</source>
        <translation>Ränder oben
links:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Tipps drucken</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Volles Kästchen</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>oder Zeichen</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Scheinnummer</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Scheinnummer drucken</translation>
    </message>
    <message>
        <source>Set Draws to Play</source>
        <translation>Ziehungen zum Spielen festlegen</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>&amp;Alle Ziehungen spielen</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>&amp;Nur gewählte Ziehungen spielen</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Sonntag</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Montag</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Dienstag</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;ittwoch</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Donnerstag</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Freitag</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>S&amp;amstag</translation>
    </message>
    <message>
        <source>File to Copy</source>
        <translation>Zu kopierende Datei</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>&amp;Filterdatei</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>&amp;Archivdatei</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>&amp;Lotteriedatei</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Tipp&amp;datei</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <translation>Arbeitsdatei speichern unter</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Arbeitsdatei importieren</translation>
    </message>
    <message>
        <source>Working files (*%1)</source>
        <translation>Arbeitsdateien (*%1)</translation>
    </message>
    <message>
        <source>Import Result File - %1</source>
        <translation>Ergebnisdatei importieren – %1</translation>
    </message>
    <message>
        <source>Check how the file will be read: choose the column of each number where the guess is wrong.</source>
        <translation>Prüfen Sie, wie die Datei gelesen wird: Wählen Sie die Spalte jeder Zahl, wo die Vermutung falsch ist.</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Rows to skip at the top:</source>
        <translation>Zeilen oben überspringen:</translation>
    </message>
    <message>
        <source>Date form:</source>
        <translation>Datumsform:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Number %1:</source>
        <translation>Zahl %1:</translation>
    </message>
    <message>
        <source>Bonus %1:</source>
        <translation>Zusatzzahl %1:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Zusatzzahl</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Gelesen als</translation>
    </message>
    <message>
        <source>skipped (title or header)</source>
        <translation>übersprungen (Titel oder Kopfzeile)</translation>
    </message>
    <message>
        <source>new draw</source>
        <translation>neue Ziehung</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows, as they will be read.</source>
        <translation>Die ersten %1 von %2 Zeilen, wie sie gelesen werden.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Ziehungsdaten importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Result files (*.csv *.txt *.tsv)</source>
        <translation>Ergebnisdateien (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Ausgewählte Lotterietipps</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Tipps prüfen</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>Liste s&amp;ortieren</translation>
    </message>
    <message>
        <source>Sort Asc.</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Sort Desc.</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>%d entries selected.</source>
        <translation>%d Tipps ausgewählt.</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Gewinner je Tipp in den letzten</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Erwartet:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Tipp-Editor</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Anzahl Tipps:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>Tipps &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Archiv &amp;laden</translation>
    </message>
    <message>
        <source>The list of lines is too large to load into the line editor.
Do you want to open the line editor anyway?</source>
        <translation>Die Tippliste ist zu groß für den Tipp-Editor.
Möchten Sie den Tipp-Editor trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Entry %s
is already included in the list.</source>
        <translation>Tipp %s
ist bereits in der Liste enthalten.</translation>
    </message>
    <message>
        <source>Do you want to remove all the lines?</source>
        <translation>Möchten Sie alle Tipps entfernen?</translation>
    </message>
    <message>
        <source>Lottery Entry</source>
        <translation>Lotterietipp</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Tipp:</translation>
    </message>
    <message>
        <source>Select Line Format</source>
        <translation>Tippformat wählen</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Durch &amp;Komma getrennt</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Durch &amp;Bindestrich getrennt</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Durch &amp;Leerzeichen getrennt</translation>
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
        <translation>Tippsatz speichern</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Titel des Tippsatzes:</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Neuer Tippsatz</translation>
    </message>
    <message>
        <source>Select Line Set</source>
        <translation>Tippsatz wählen</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Tipps drucken</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Möchten Sie die Tipps als Text drucken oder
direkt auf Spielscheine?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Spielschein</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>&amp;Textformat</translation>
    </message>
    <message>
        <source>Printing Coupons</source>
        <translation>Spielscheine werden gedruckt</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Tipps werden gedruckt</translation>
    </message>
    <message>
        <source>Total: %d coupons.</source>
        <translation>Gesamt: %d Spielscheine.</translation>
    </message>
    <message>
        <source>Total: %d pages.</source>
        <translation>Gesamt: %d Seiten.</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Seiten drucken:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.</source>
        <translation>Für einen einzelnen Spielschein geben Sie dessen Nummer ein.</translation>
    </message>
    <message>
        <source>To print a range of coupons enter the start and end</source>
        <translation>Für einen Bereich von Spielscheinen geben Sie die erste und letzte</translation>
    </message>
    <message>
        <source>coupon numbers, e.g. 12, 24.</source>
        <translation>Scheinnummer ein, z. B. 12, 24.</translation>
    </message>
    <message>
        <source>To print a single page enter the page number.</source>
        <translation>Für eine einzelne Seite geben Sie die Seitennummer ein.</translation>
    </message>
    <message>
        <source>To print a range of pages enter the start and end</source>
        <translation>Für einen Seitenbereich geben Sie die erste und letzte</translation>
    </message>
    <message>
        <source>page numbers, e.g. 12, 24.</source>
        <translation>Seitennummer ein, z. B. 12, 24.</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>&amp;Alles drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>to &apos;%s&apos; on &apos;%s&apos;.</source>
        <translation>an „%s“ auf „%s“.</translation>
    </message>
    <message>
        <source>Printing bar chart</source>
        <translation>Balkendiagramm wird gedruckt</translation>
    </message>
    <message>
        <source>Print Preview - %s</source>
        <translation>Druckvorschau – %s</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>of %d</source>
        <translation>von %d</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Breite anpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Show one page</source>
        <translation>Eine Seite anzeigen</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Doppelseiten anzeigen</translation>
    </message>
    <message>
        <source>Show all pages</source>
        <translation>Alle Seiten anzeigen</translation>
    </message>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Spielscheindruck einrichten</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>&amp;Umgekehrt drucken</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Ränder oben links</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>x-Rand Hauptfeld:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>y-Rand Hauptfeld:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>x-Rand Zusatzzahlen:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>y-Rand Zusatzzahlen:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Druckerränder</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Seitenrand:</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>Druckerränder &amp;ermitteln</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>&amp;Testdruck</translation>
    </message>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Druckerränder ermitteln</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line</source>
        <translation>Wählen Sie OK, um eine senkrechte und eine waagerechte Linie</translation>
    </message>
    <message>
        <source>in the top left corner of a blank sheet of paper.</source>
        <translation>in die linke obere Ecke eines leeren Blattes zu drucken.</translation>
    </message>
    <message>
        <source>The top printer margin is the distance between the</source>
        <translation>Der obere Druckerrand ist der Abstand zwischen der</translation>
    </message>
    <message>
        <source>top of the paper and the horizontal line.</source>
        <translation>Oberkante des Papiers und der waagerechten Linie.</translation>
    </message>
    <message>
        <source>The side printer margin is the distance between the</source>
        <translation>Der seitliche Druckerrand ist der Abstand zwischen der</translation>
    </message>
    <message>
        <source>side of the paper and the vertical line.</source>
        <translation>Seitenkante des Papiers und der senkrechten Linie.</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Alle Maße in Einheiten von 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>&amp;Reduzierte Garantie</translation>
    </message>
    <message>
        <source>Line Set Statistics</source>
        <translation>Tippsatz-Statistik</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Gewinntipps</translation>
    </message>
    <message>
        <source>Winning Entries</source>
        <translation>Gewinntipps</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtige</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>Ziehung &amp;ansehen</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Tipp-Analyse</translation>
    </message>
    <message>
        <source>Analyse the properties of a line.</source>
        <translation>Die Eigenschaften eines Tipps analysieren.</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>&amp;Zufallstipp</translation>
    </message>
    <message>
        <source>Draws read: %d</source>
        <translation>Gelesene Ziehungen: %d</translation>
    </message>
    <message>
        <source>Update Source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Lottery data are downloaded from this location. It is the address of a web server (http:// or https://) or of a folder (file://) that holds the index file updates/updates.txt.</source>
        <translation>Lotteriedaten werden von dieser Adresse geladen. Es ist die Adresse eines Webservers (http:// oder https://) oder eines Ordners (file://), der die Indexdatei updates/updates.txt enthält.</translation>
    </message>
    <message>
        <source>&amp;Bundled Source</source>
        <translation>&amp;Mitgelieferte Quelle</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Schnellstart-Assistent</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>Tessor lists sets of winning group filters, based on an</source>
        <translation>Tessor listet Sätze erfolgreicher Gruppenfilter auf, gestützt auf eine</translation>
    </message>
    <message>
        <source>analysis of past results.</source>
        <translation>Analyse vergangener Ergebnisse.</translation>
    </message>
    <message>
        <source>These filter sets can be a useful starting point for developing</source>
        <translation>Diese Filtersätze können ein guter Ausgangspunkt sein, um</translation>
    </message>
    <message>
        <source>a set of filters. They can be accessed from the tool bar or</source>
        <translation>eigene Filter zu entwickeln. Sie sind über die Symbolleiste oder</translation>
    </message>
    <message>
        <source>from the Filters menu.</source>
        <translation>das Menü „Filter“ erreichbar.</translation>
    </message>
    <message>
        <source>Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.</source>
        <translation>Eine andere Möglichkeit ist, „heiße“ oder „kalte“ Filter zu wählen.</translation>
    </message>
    <message>
        <source>These can be accessed from the Filters menu.</source>
        <translation>Diese sind über das Menü „Filter“ erreichbar.</translation>
    </message>
    <message>
        <source>Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Klicken Sie auf „Laden“, um Gruppenfilter zu laden.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of</source>
        <translation>Als Nächstes können Sie weitere Filter auf Grundlage von</translation>
    </message>
    <message>
        <source>numbers.</source>
        <translation>Zahlensätzen erstellen.</translation>
    </message>
    <message>
        <source>One way of doing this is to select numbers by placing the</source>
        <translation>Dazu können Sie Zahlen wählen, indem Sie den</translation>
    </message>
    <message>
        <source>mouse cursor over the bar corresponding to the required</source>
        <translation>Mauszeiger über den Balken der gewünschten</translation>
    </message>
    <message>
        <source>number and clicking the left mouse button.</source>
        <translation>Zahl bewegen und die linke Maustaste klicken.</translation>
    </message>
    <message>
        <source>Or you can use of the &quot;Winning Number Set&quot; feature to</source>
        <translation>Oder Sie lassen sich mit der Funktion „Gewinnzahlensatz“</translation>
    </message>
    <message>
        <source>generate a set of numbers for you.</source>
        <translation>einen Zahlensatz erzeugen.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the</source>
        <translation>Im Tippgenerator sind jetzt einige Gruppen- und Zahlenfilter</translation>
    </message>
    <message>
        <source>Line Builder.</source>
        <translation>geladen.</translation>
    </message>
    <message>
        <source>Go back to add more filters if you want to.</source>
        <translation>Gehen Sie zurück, wenn Sie weitere Filter hinzufügen möchten.</translation>
    </message>
    <message>
        <source>The next step is to run the Line Builder to generate a list of</source>
        <translation>Im nächsten Schritt erzeugt der Tippgenerator eine Liste</translation>
    </message>
    <message>
        <source>possible lottery entries based on these filters.</source>
        <translation>möglicher Lotterietipps auf Grundlage dieser Filter.</translation>
    </message>
    <message>
        <source>You may find that the Line Builder has found no lines which</source>
        <translation>Vielleicht findet der Tippgenerator keine Tipps, die</translation>
    </message>
    <message>
        <source>match your filters, or it may have found a much larger number</source>
        <translation>Ihren Filtern entsprechen, oder viel mehr, als Sie</translation>
    </message>
    <message>
        <source>than you could possibly want.</source>
        <translation>jemals spielen möchten.</translation>
    </message>
    <message>
        <source>The next 2 screens describe ways of dealing with these</source>
        <translation>Die nächsten 2 Seiten beschreiben, was Sie in diesen</translation>
    </message>
    <message>
        <source>outcomes.</source>
        <translation>Fällen tun können.</translation>
    </message>
    <message>
        <source>No lines found:</source>
        <translation>Keine Tipps gefunden:</translation>
    </message>
    <message>
        <source>     - change the build options to accept lines which fail</source>
        <translation>     - Erstellungsoptionen so ändern, dass Tipps angenommen werden,</translation>
    </message>
    <message>
        <source>        one or more  filters.</source>
        <translation>        die einen oder mehrere Filter nicht erfüllen.</translation>
    </message>
    <message>
        <source>     - go back and change your number sets.</source>
        <translation>     - zurückgehen und die Zahlensätze ändern.</translation>
    </message>
    <message>
        <source>     - go back and choose new group filters.</source>
        <translation>     - zurückgehen und neue Gruppenfilter wählen.</translation>
    </message>
    <message>
        <source>Too many lines found:</source>
        <translation>Zu viele Tipps gefunden:</translation>
    </message>
    <message>
        <source>     - select &quot;Reduce&quot; to reduce the list size - the Help file</source>
        <translation>     - „Reduzieren“ wählen, um die Liste zu verkleinern – die Hilfe</translation>
    </message>
    <message>
        <source>        explains the features available and how to use them.</source>
        <translation>        erklärt die verfügbaren Funktionen und ihre Verwendung.</translation>
    </message>
    <message>
        <source>     - check &quot;Build reduced list&quot; in the build options and</source>
        <translation>     - in den Erstellungsoptionen „Reduzierte Liste erstellen“ wählen</translation>
    </message>
    <message>
        <source>        rebuild the list.</source>
        <translation>        und die Liste neu erstellen.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you</source>
        <translation>Wenn Sie mit Ihrer Tippliste zufrieden sind, können Sie</translation>
    </message>
    <message>
        <source>can test them to see how they would have performed if you</source>
        <translation>prüfen, wie sie abgeschnitten hätten, wenn Sie sie in</translation>
    </message>
    <message>
        <source>had entered them in earlier draws.</source>
        <translation>früheren Ziehungen gespielt hätten.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Viel Glück!</translation>
    </message>
    <message>
        <source>Group Filters</source>
        <translation>Gruppenfilter</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>&amp;Heiße/kalte Filter</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Gewinnfilter</translation>
    </message>
    <message>
        <source>You can use the Winning Filters tool or Hot or Cold filters to load a set of group</source>
        <translation>Mit dem Werkzeug „Gewinnfilter“ oder mit heißen oder kalten Filtern laden Sie einen Satz</translation>
    </message>
    <message>
        <source>filters.</source>
        <translation>Gruppenfilter.</translation>
    </message>
    <message>
        <source>The Winning Filters tool lets you select filters based on an analysis of the filters</source>
        <translation>Mit dem Werkzeug „Gewinnfilter“ wählen Sie Filter anhand einer Analyse der Filter,</translation>
    </message>
    <message>
        <source>which have done best in past lottery draws.</source>
        <translation>die in vergangenen Lotterieziehungen am besten abgeschnitten haben.</translation>
    </message>
    <message>
        <source>Hot and cold filters are based on an analysis of how recently each filter has</source>
        <translation>Heiße und kalte Filter beruhen auf einer Analyse, wie lange es her ist, dass jeder Filter</translation>
    </message>
    <message>
        <source>occured in a lottery draw, compared with statistical expectations.</source>
        <translation>in einer Ziehung vorkam, verglichen mit der statistischen Erwartung.</translation>
    </message>
    <message>
        <source>Select a winning filters set and click</source>
        <translation>Wählen Sie einen Gewinnfiltersatz und klicken Sie</translation>
    </message>
    <message>
        <source>&quot;Load Filters&quot;.</source>
        <translation>auf „Filter laden“.</translation>
    </message>
    <message>
        <source>To load nothing,</source>
        <translation>Um nichts zu laden,</translation>
    </message>
    <message>
        <source>click &quot;Close&quot;.</source>
        <translation>klicken Sie auf „Schließen“.</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at</source>
        <translation>Wählen Sie mit der Maus einige Zahlen. Mit „Höchstens .. und</translation>
    </message>
    <message>
        <source>least&quot; controls to specify how many of your selected numbers</source>
        <translation>mindestens“ legen Sie fest, wie viele der gewählten Zahlen</translation>
    </message>
    <message>
        <source>to include in your entries.</source>
        <translation>Ihre Tipps enthalten sollen.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click</source>
        <translation>Klicken Sie auf „Nächster Satz“ und „Gewinnsätze“. Wählen Sie einen Satz, klicken Sie</translation>
    </message>
    <message>
        <source>&quot;Load Set&quot; (the list closes). Set the &quot;Include ..</source>
        <translation>auf „Satz laden“ (die Liste schließt sich). Stellen Sie „Höchstens ..</translation>
    </message>
    <message>
        <source>at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>und mindestens“ auf 6 – 2 und klicken Sie auf „OK“.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Choose the language of the menus and dialogs (from the next start)</source>
        <translation>Sprache der Menüs und Dialoge wählen (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>The language changes the next time Tessor starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Tessor.</translation>
    </message>
    <message>
        <source>The help pages are written in English only. The names of menus and buttons they mention are
the English ones; the program shows them in your language.</source>
        <translation>Die Hilfeseiten gibt es nur auf Englisch. Die dort genannten Menüs und Schaltflächen tragen
die englischen Namen; das Programm zeigt sie in Ihrer Sprache.</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Gruppen-
filter
laden</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Zahlen-
filter
laden</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Lotterie-
tipps
erstellen</translation>
    </message>
    <message>
        <source>Line
Builder
options</source>
        <translation>Optionen
des Tipp-
generators</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Lotterie-
tipps
reduzieren</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Tipps
prüfen
</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file will be deleted and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Die Daten der Lotteriedatei %s sind beschädigt.
Die Datei wird gelöscht; eine neue Kopie erhalten Sie
über
&apos;Update Results&apos;, &apos;All Lotteries&apos;
im Menü „Datei“.</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <translation>Die Datei %s zum Speichern der Lotteriedaten konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <translation>Die Archivdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: Dateifehler: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Ein unbekannter Fehler hat den erfolgreichen Abschluss
eines Vorgangs mit der Datei %s verhindert.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <translation>Ein unbekannter Fehler hat den erfolgreichen Abschluss
eines Dateivorgangs verhindert.</translation>
    </message>
    <message>
        <source>The file %s is being changed by another program.
Select Retry to try again or Cancel to leave it as it is.</source>
        <translation>Die Datei %s wird gerade von einem anderen Programm geändert.
Wählen Sie „Wiederholen“ für einen neuen Versuch oder „Abbrechen“, um sie so zu lassen.</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Jackpot-Übertrag</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <translation>Letzte Ziehung</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <translation>Letzte %3d Ziehungen</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <translation>Alle %d Ziehungen</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <translation>%d Kugeln, %d Zahlen</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <translation>%d Kugeln + 1 Zusatzzahl, %d Zahlen</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <translation>%d Kugeln + 2 Zusatzzahlen, %d Zahlen</translation>
    </message>
    <message>
        <source>only</source>
        <translation>nur</translation>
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
        <translation>Die Gewinnfilter dieser Lotterie werden aus den
letzten %d Ziehungen berechnet. Diese Berechnung kann
lange dauern.

Möchten Sie die Grundlage der Berechnung
auf die letzten 50 Ziehungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Missing Lottery History</source>
        <translation>Ziehungsarchiv fehlt</translation>
    </message>
    <message>
        <source>The history data for this lottery is missing. It can be downloaded</source>
        <translation>Das Ziehungsarchiv dieser Lotterie fehlt. Es kann heruntergeladen werden</translation>
    </message>
    <message>
        <source>&amp;Download History Data Now</source>
        <translation>Ziehungsdaten jetzt &amp;herunterladen</translation>
    </message>
    <message>
        <source>Download &amp;Later</source>
        <translation>&amp;Später herunterladen</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not the name of a file in the working folder.</source>
        <translation>„%s“ ist kein Dateiname im Arbeitsordner.</translation>
    </message>
    <message>
        <source>The lottery file %s names itself as its history file.</source>
        <translation>Die Lotteriedatei %s nennt sich selbst als Archivdatei.</translation>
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
        <translation>d ist die Nummer der Tagesziehung,
</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 n6

wobei %s das Datum der Ziehung ist,
%sund n1, n2... die gezogenen Zahlen sind.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5

wobei %s das Datum der Ziehung ist,
%sund n1, n2... die gezogenen Zahlen sind.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn,
and Bn is the bonus number.</source>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 n6 Bn

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und Bn die Zusatzzahl ist.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn is the bonus number.</source>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 Bn

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und Bn die Zusatzzahl ist.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn1 and Bn2 are the bonus numbers.</source>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und Bn1 und Bn2 die Zusatzzahlen sind.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 B1 B2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and B1 and B2 are the bonus numbers.</source>
        <translation>Lotteriedaten können aus einer Textdatei in folgendem Format importiert werden:

%s%s n1 n2 n3 n4 n5 B1 B2

wobei %s das Datum der Ziehung ist,
%sn1, n2... die gezogenen Zahlen sind
und B1 und B2 die Zusatzzahlen sind.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <translation>Aus Textdatei importieren</translation>
    </message>
    <message>
        <source>Text files (*.txt) |*.txt||</source>
        <translation>Text files (*.txt) |*.txt||</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <translation>Für ein zukünftiges Datum kann kein Ergebnis eingegeben werden.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>Die Zeile:

%s
hat ein ungültiges Datum und wird übergangen.
Wählen Sie OK zum Fortfahren oder Abbrechen, um den Import abzubrechen.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>Die Zeile:

%s
enthält ungültige Zahlen und wird übergangen.
Wählen Sie OK zum Fortfahren oder Abbrechen, um den Import abzubrechen.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>Die Zeile:

%s
enthält ungültige Gewinnbeträge und wird übergangen.
Wählen Sie OK zum Fortfahren oder Abbrechen, um den Import abzubrechen.</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <translation>Die Datei %s enthält zwei Einträge für

%s

Bitte korrigieren Sie den Fehler und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Duplicate Date</source>
        <translation>Doppeltes Datum</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <translation>Ein Eintrag für %s ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>&amp;Accept the new entry</source>
        <translation>Neuen Eintrag &amp;annehmen</translation>
    </message>
    <message>
        <source>Accept all &amp;duplicate entries</source>
        <translation>Alle &amp;doppelten Einträge annehmen</translation>
    </message>
    <message>
        <source>&amp;Reject all duplicate entrties</source>
        <translation>Alle doppelten Einträge &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel history import</source>
        <translation>Archivimport &amp;abbrechen</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <translation>Daten für %d Lotterieziehungen importiert.</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <translation>Den Eintrag für %s löschen?</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <translation>Das Jahr muss vierstellig eingegeben werden.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <translation>Ergebnisse vor dem 1. Januar 1960 können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <translation>Bitte geben Sie ein gültiges Datum im gewählten Format ein.</translation>
    </message>
    <message>
        <source>Please enter values below 100,000,000.</source>
        <translation>Bitte geben Sie Werte unter 100,000,000 ein.</translation>
    </message>
    <message>
        <source>There is no entry for %s.</source>
        <translation>Für %s gibt es keinen Eintrag.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <translation>Bitte geben Sie den Namen der Lotterie ein.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <translation>Dieser Lotteriename wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <translation>Bitte geben Sie den Namen der Lotteriedatei ein.</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <translation>Sie haben angegeben, dass die Lotterie Zusatzzahlen verwendet,
aber keine Gewinnkombination mit Zusatzzahlen
ausgewählt.
</translation>
    </message>
    <message>
        <source>A coordinate is missing for number %d.</source>
        <translation>Für Zahl %d fehlt eine Koordinate.</translation>
    </message>
    <message>
        <source>Invalid value for boards per coupon (%d).</source>
        <translation>Ungültiger Wert für Felder pro Spielschein (%d).</translation>
    </message>
    <message>
        <source>Data for Block y is missing.</source>
        <translation>Der y-Wert für „Block“ fehlt.</translation>
    </message>
    <message>
        <source>Data for TopLeftMargins.y is missing.</source>
        <translation>Der y-Wert der Ränder oben links fehlt.</translation>
    </message>
    <message>
        <source>Data for CouponDimensions.y is missing.</source>
        <translation>Der y-Wert der Spielscheingröße fehlt.</translation>
    </message>
    <message>
        <source>Data for CouponNumber.y is missing.</source>
        <translation>Der y-Wert der Scheinnummer fehlt.</translation>
    </message>
    <message>
        <source>A lottery file %s already exists.</source>
        <translation>Eine Lotteriedatei %s ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The name of the lottery file can have at most 8 characters.</source>
        <translation>Der Name der Lotteriedatei darf höchstens 8 Zeichen haben.</translation>
    </message>
    <message>
        <source>%d of the draws held for this lottery do not fit these settings.
The settings have not been changed.</source>
        <translation>%d der Ziehungen dieser Lotterie passen nicht zu diesen Einstellungen.
Die Einstellungen wurden nicht geändert.</translation>
    </message>
    <message>
        <source>You cannot copy a file to itself.</source>
        <translation>Eine Datei kann nicht auf sich selbst kopiert werden.</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <translation>Datei ersetzen:</translation>
    </message>
    <message>
        <source>With file:</source>
        <translation>Durch Datei:</translation>
    </message>
    <message>
        <source>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</source>
        <translation>%ld Byte  %02d/%02d/%04d  %02d:%02d:%02d</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <translation>Die Datei %s wurde nach %s kopiert.</translation>
    </message>
    <message>
        <source>File %s has been copied to the Tessor working directory.</source>
        <translation>Die Datei %s wurde in den Tessor-Arbeitsordner kopiert.</translation>
    </message>
    <message>
        <source>File %s belongs to the lottery in use and cannot be replaced now.
Open another lottery first.</source>
        <translation>Die Datei %s gehört zur verwendeten Lotterie und kann jetzt nicht ersetzt werden.
Öffnen Sie zuerst eine andere Lotterie.</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file has been renamed %s and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Die Daten der Lotteriedatei %s sind beschädigt.
Die Datei wurde in %s umbenannt; eine neue Kopie erhalten Sie
über
&apos;Update Results&apos;, &apos;All Lotteries&apos;
im Menü „Datei“.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery that this program cannot use.
The file has been left as it is.</source>
        <translation>Die Lotteriedatei %s beschreibt eine Lotterie, die dieses Programm nicht verwenden kann.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Draws added: %d</source>
        <translation>Hinzugefügte Ziehungen: %d</translation>
    </message>
    <message>
        <source>Already held (left as they are): %d</source>
        <translation>Schon vorhanden (unverändert): %d</translation>
    </message>
    <message>
        <source>Rows skipped: %d</source>
        <translation>Übersprungene Zeilen: %d</translation>
    </message>
    <message>
        <source>    row %d: %s</source>
        <translation>    Zeile %d: %s</translation>
    </message>
    <message>
        <source>    [%d more]</source>
        <translation>    [%d weitere]</translation>
    </message>
    <message>
        <source>Nothing was imported; the history is unchanged.</source>
        <translation>Nichts wurde importiert; das Archiv ist unverändert.</translation>
    </message>
    <message>
        <source>The history could not be saved; it is unchanged.</source>
        <translation>Das Archiv konnte nicht gespeichert werden; es ist unverändert.</translation>
    </message>
    <message>
        <source>bad date</source>
        <translation>ungültiges Datum</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>repeated number</source>
        <translation>doppelte Zahl</translation>
    </message>
    <message>
        <source>too few numbers</source>
        <translation>zu wenige Zahlen</translation>
    </message>
    <message>
        <source>duplicate date</source>
        <translation>doppeltes Datum</translation>
    </message>
    <message>
        <source>bad prize amount</source>
        <translation>ungültiger Gewinnbetrag</translation>
    </message>
    <message>
        <source>The file holds no rows to read.</source>
        <translation>Die Datei enthält keine lesbaren Zeilen.</translation>
    </message>
    <message>
        <source>No column of the file holds draw dates.</source>
        <translation>Keine Spalte der Datei enthält Ziehungsdaten.</translation>
    </message>
    <message>
        <source>The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.</source>
        <translation>Die Daten lassen sich als DD/MM/YYYY oder als MM/DD/YYYY lesen: Wählen Sie die Datumsform.</translation>
    </message>
    <message>
        <source>The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.</source>
        <translation>Die Datei hat zu wenige Zahlenspalten: Diese Lotterie zieht %d Zahlen und %d Zusatzzahlen.</translation>
    </message>
    <message>
        <source>No row of the file could be read as a draw.</source>
        <translation>Keine Zeile der Datei ließ sich als Ziehung lesen.</translation>
    </message>
    <message>
        <source>Inner/Outer data is not available for this lottery.
This filter can only be used when data on the
coupon layout has been entered.</source>
        <translation>Innen/Außen-Daten sind für diese Lotterie nicht vorhanden.
Dieser Filter ist nur verwendbar, wenn Daten zum
Spielschein-Layout eingegeben wurden.</translation>
    </message>
    <message>
        <source>Data on previous draws is not available.</source>
        <translation>Daten früherer Ziehungen sind nicht vorhanden.</translation>
    </message>
    <message>
        <source>A Bankers filter could not be added
as a Bankers filter already exists.</source>
        <translation>Ein Bankzahlen-Filter konnte nicht hinzugefügt werden,
da bereits einer vorhanden ist.</translation>
    </message>
    <message>
        <source>A Bonus Balls filter could not be added
as a Bonus Balls filter already exists.</source>
        <translation>Ein Zusatzzahlen-Filter konnte nicht hinzugefügt werden,
da bereits einer vorhanden ist.</translation>
    </message>
    <message>
        <source>You must select at least 2 bonus balls.</source>
        <translation>Sie müssen mindestens 2 Zusatzzahlen wählen.</translation>
    </message>
    <message>
        <source>Number Pair filters are limited to a maximum of 3. In consequence,
%d Number Pair filters(s) could not be added.</source>
        <translation>Es sind höchstens 3 Zahlenpaar-Filter möglich. Deshalb konnten
%d Zahlenpaar-Filter nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Number Triad filters are limited to a maximum of 3. In consequence,
%d Number Triad filter(s) could not be added.</source>
        <translation>Es sind höchstens 3 Zahlendrilling-Filter möglich. Deshalb konnten
%d Zahlendrilling-Filter nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>This number pair has already been selected.</source>
        <translation>Dieses Zahlenpaar wurde bereits gewählt.</translation>
    </message>
    <message>
        <source>This number triad has already been selected.</source>
        <translation>Dieser Zahlendrilling wurde bereits gewählt.</translation>
    </message>
    <message>
        <source>One or more &quot;%s&quot; user filters are currently in use.
These must be removed before you can edit this filter.</source>
        <translation>Ein oder mehrere Benutzerfilter „%s“ sind in Gebrauch.
Sie müssen entfernt werden, bevor Sie diesen Filter bearbeiten können.</translation>
    </message>
    <message>
        <source>A &quot;%s&quot; user filter cannot be loaded
because no filter of this type is currently defined.</source>
        <translation>Ein Benutzerfilter „%s“ kann nicht geladen werden,
da derzeit kein Filter dieser Art festgelegt ist.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this filter?</source>
        <translation>Möchten Sie diesen Filter wirklich löschen?</translation>
    </message>
    <message>
        <source>User defined - %s</source>
        <translation>Benutzerdefiniert - %s</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Ungerade - Gerade</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Niedrig - Hoch</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Außen - Innen</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aufeinanderfolgende</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Spannweite des Tipps</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Summe des Tipps</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Endziffer</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Quersumme</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Mit letzter Ziehung</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <translation>1. bis 2.</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2. bis 3.</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3. bis 4.</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4. bis 5.</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5. bis 6.</translation>
    </message>
    <message>
        <source>Bankers</source>
        <translation>Bankzahlen</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Zahlensätze</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Zahlenpaare</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Zahlendrillinge</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Zusatzzahlen</translation>
    </message>
    <message>
        <source>This title has already been used.</source>
        <translation>Dieser Titel wird bereits verwendet.</translation>
    </message>
    <message>
        <source>A filter set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Der Titel eines Filtersatzes darf kein „]“ und keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>This filter file contains no usable filter sets. This may
be because it contains filter sets designed for use by
lotteries in which the number of balls drawn is different
from the current lottery.</source>
        <translation>Diese Filterdatei enthält keine verwendbaren Filtersätze. Das kann
daran liegen, dass sie Filtersätze für Lotterien enthält, bei denen
eine andere Anzahl Kugeln gezogen wird
als bei der aktuellen Lotterie.</translation>
    </message>
    <message>
        <source>Filter set &quot;%s&quot; in file &quot;%s&quot;
is not valid for the current lottery.</source>
        <translation>Der Filtersatz „%s“ in der Datei „%s“
ist für die aktuelle Lotterie nicht gültig.</translation>
    </message>
    <message>
        <source>You already have some filters loaded. Do you want
to replace these filters or add to them?</source>
        <translation>Es sind bereits Filter geladen. Möchten Sie
diese Filter ersetzen oder ergänzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>This filter set contains %d Inner/Outer filter(s) which cannot
be loaded because Inner/Outer data is not available for
this lottery..</source>
        <translation>Dieser Filtersatz enthält %d Innen/Außen-Filter, die nicht
geladen werden können, da für diese Lotterie keine
Innen/Außen-Daten vorhanden sind.</translation>
    </message>
    <message>
        <source>Delete filter set:  &quot;%s&quot;?</source>
        <translation>Filtersatz löschen:  „%s“?</translation>
    </message>
    <message>
        <source>This file name is already in use.
Please choose a new name.</source>
        <translation>Dieser Dateiname wird bereits verwendet.
Bitte wählen Sie einen neuen Namen.</translation>
    </message>
    <message>
        <source>Invalid file name.
Please enter a new name.</source>
        <translation>Ungültiger Dateiname.
Bitte geben Sie einen neuen Namen ein.</translation>
    </message>
    <message>
        <source>Line set &quot;%s&quot; is corrupt (line %d).</source>
        <translation>Der Tippsatz „%s“ ist beschädigt (Zeile %d).</translation>
    </message>
    <message>
        <source>An out of sequence line has been detected: %s</source>
        <translation>Ein Tipp außerhalb der Reihenfolge wurde gefunden: %s</translation>
    </message>
    <message>
        <source>Delete line set:  &quot;%s&quot;?</source>
        <translation>Tippsatz löschen:  „%s“?</translation>
    </message>
    <message>
        <source>You already have some lines loaded. Do you want
to replace these lines or add to them?</source>
        <translation>Es sind bereits Tipps geladen. Möchten Sie
diese Tipps ersetzen oder ergänzen?</translation>
    </message>
    <message>
        <source>A line set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Der Titel eines Tippsatzes darf kein „]“ und keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>These lines carry no bonus numbers, which every line of this lottery needs.
Choose the bonus balls with the Bonus Balls filter and build the lines again.
Nothing was saved.</source>
        <translation>Diese Tipps haben keine Zusatzzahlen, die jeder Tipp dieser Lotterie braucht.
Wählen Sie die Zusatzzahlen mit dem Zusatzzahlen-Filter und erstellen Sie die Tipps neu.
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The line %s is not a line of this lottery and cannot be saved.
Nothing was saved.</source>
        <translation>Der Tipp %s ist kein Tipp dieser Lotterie und kann nicht gespeichert werden.
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Building Reduced List</source>
        <translation>Reduzierte Liste wird erstellt</translation>
    </message>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Ziel: mindestens 1 Tipp mit %d Richtigen.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Ziel: mindestens %d Tipps mit %d Richtigen.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Optimiert für: maximale Gewinne</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Optimiert für: minimale Tippzahl</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Größe der reduzierten Liste:</translation>
    </message>
    <message>
        <source>List Reduction Results</source>
        <translation>Ergebnis der Listenreduktion</translation>
    </message>
    <message>
        <source>Lines in full list:</source>
        <translation>Tipps in der vollen Liste:</translation>
    </message>
    <message>
        <source>Lines in reduced list:</source>
        <translation>Tipps in der reduzierten Liste:</translation>
    </message>
    <message>
        <source>Reduction ratio:</source>
        <translation>Reduktionsverhältnis:</translation>
    </message>
    <message>
        <source>Line Statistics Results</source>
        <translation>Ergebnis der Tipp-Statistik</translation>
    </message>
    <message>
        <source>Lines in filter set:</source>
        <translation>Tipps im Filtersatz:</translation>
    </message>
    <message>
        <source>Test lines:</source>
        <translation>Testtipps:</translation>
    </message>
    <message>
        <source>Test lines/filter lines:</source>
        <translation>Testtipps/Filtertipps:</translation>
    </message>
    <message>
        <source>and also %s entries having</source>
        <translation>und außerdem %s Gewinne mit</translation>
    </message>
    <message>
        <source>of lines give %s entry having</source>
        <translation>der Tipps bringen %s Gewinn mit</translation>
    </message>
    <message>
        <source>of lines give %s entries having</source>
        <translation>der Tipps bringen %s Gewinne mit</translation>
    </message>
    <message>
        <source>No entries found with</source>
        <translation>Keine Gewinne gefunden mit</translation>
    </message>
    <message>
        <source>%d correct.</source>
        <translation>%d Richtigen.</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %d entry with %d correct</source>
        <translation>Garantierter Mindestgewinn: %d Tipp mit %d Richtigen</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %ld entries with %d correct</source>
        <translation>Garantierter Mindestgewinn: %ld Tipps mit %d Richtigen</translation>
    </message>
    <message>
        <source>This list cannot be reduced.</source>
        <translation>Diese Liste lässt sich nicht reduzieren.</translation>
    </message>
    <message>
        <source>%s (reduced)</source>
        <translation>%s (reduziert)</translation>
    </message>
    <message>
        <source>The current set of lines is not a reduced list, so there is</source>
        <translation>Der aktuelle Tippsatz ist keine reduzierte Liste, daher gibt es</translation>
    </message>
    <message>
        <source>no full list against which to check its performance.</source>
        <translation>keine volle Liste, an der sich seine Leistung prüfen ließe.</translation>
    </message>
    <message>
        <source>Instead, the lines will be assessed as if they were a</source>
        <translation>Stattdessen werden die Tipps bewertet, als wären sie eine</translation>
    </message>
    <message>
        <source>reduced list of the full 14 million possible lottery entries.</source>
        <translation>reduzierte Liste aller 14 Millionen möglichen Lotterietipps.</translation>
    </message>
    <message>
        <source>reduced list based on the currently loaded filters.</source>
        <translation>reduzierte Liste auf Grundlage der geladenen Filter.</translation>
    </message>
    <message>
        <source>Carrying out this check may take a long time. Are you</source>
        <translation>Diese Prüfung kann lange dauern. Möchten Sie</translation>
    </message>
    <message>
        <source>sure that you want to continue?</source>
        <translation>wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Ziehung %d wird auf Gewinntipps geprüft....</translation>
    </message>
    <message>
        <source>Sorry, no winning lines found!</source>
        <translation>Leider keine Gewinntipps gefunden!</translation>
    </message>
    <message>
        <source>       - There are too many winning lines to display at this level -</source>
        <translation>       - Zu viele Gewinntipps, um sie auf dieser Stufe anzuzeigen -</translation>
    </message>
    <message>
        <source> + %d Jackpots!</source>
        <translation> + %d Jackpots!</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Gewinntipps:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Geprüfte Tipps:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Geprüfte Ziehungen:</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Gewinn-</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>%d+ correct</source>
        <translation>%d+ Richtige</translation>
    </message>
    <message>
        <source>%d correct</source>
        <translation>%d Richtige</translation>
    </message>
    <message>
        <source> with bonus</source>
        <translation> mit Zusatzzahl</translation>
    </message>
    <message>
        <source>The list of lines is too large to display.

Do you want to check for winning lines anyway?</source>
        <translation>Die Tippliste ist zu groß zum Anzeigen.

Möchten Sie trotzdem auf Gewinntipps prüfen?</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; not found on the server.</source>
        <translation>Datei „%s“ auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not open file &quot;%s&quot; on the server.&lt;%ld&gt;

Try again?</source>
        <translation>Die Datei „%s“ auf dem Server konnte nicht geöffnet werden.&lt;%ld&gt;

Erneut versuchen?</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>An attempt by Tessor to connect to the Internet has failed.
The connection is needed to update operating files.</source>
        <translation>Tessor konnte keine Verbindung zum Internet herstellen.
Die Verbindung wird zum Aktualisieren der Betriebsdateien benötigt.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Lottery &quot;%s&quot; is not supported.</source>
        <translation>Die Lotterie „%s“ wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Updating History Data</source>
        <translation>Ziehungsdaten werden aktualisiert</translation>
    </message>
    <message>
        <source>Reading history data for lottery:</source>
        <translation>Ziehungsdaten werden gelesen für Lotterie:</translation>
    </message>
    <message>
        <source>Updating Lottery Data</source>
        <translation>Lotteriedaten werden aktualisiert</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Daten werden gelesen für Lotterie:</translation>
    </message>
    <message>
        <source>Missing Lottery Data</source>
        <translation>Lotteriedaten fehlen</translation>
    </message>
    <message>
        <source>The program has been unable to update results for your
current lottery. You can either continue to use existing
data, try later, or open another lottery.</source>
        <translation>Das Programm konnte die Ergebnisse Ihrer aktuellen Lotterie
nicht aktualisieren. Sie können mit den vorhandenen Daten
weiterarbeiten, es später versuchen oder eine andere Lotterie öffnen.</translation>
    </message>
    <message>
        <source>Open Another Lottery</source>
        <translation>Andere Lotterie öffnen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sorry, no new lotteries available.</source>
        <translation>Leider sind keine neuen Lotterien verfügbar.</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotterie</translation>
    </message>
    <message>
        <source>Draws added</source>
        <translation>Neue Ziehungen</translation>
    </message>
    <message>
        <source>new draws have been added to your history files.</source>
        <translation>neue Ziehungen wurden Ihren Archivdateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Please compare these results with the official results of the lottery
before you throw away any coupons.</source>
        <translation>Bitte vergleichen Sie diese Ergebnisse mit den amtlichen Ergebnissen der Lotterie,
bevor Sie Spielscheine wegwerfen.</translation>
    </message>
    <message>
        <source>No update source is set, so there is nothing to download from.

Choose one with File &gt; Download Lottery Data &gt; Update Source...: the bundled demo source, or the address of a web server that holds updates/updates.txt.</source>
        <translation>Es ist keine Datenquelle festgelegt, daher gibt es nichts herunterzuladen.

Wählen Sie eine unter File &gt; Download Lottery Data &gt; Update Source...: die mitgelieferte Demo-Quelle oder die Adresse eines Webservers mit updates/updates.txt.</translation>
    </message>
    <message>
        <source>Could not reach the update source at &quot;%s&quot;:
%s</source>
        <translation>Die Datenquelle unter „%s“ ist nicht erreichbar:
%s</translation>
    </message>
    <message>
        <source>Check the address (File &gt; Download Lottery Data &gt; Update Source...) and that its server is running, then try again.</source>
        <translation>Prüfen Sie die Adresse (File &gt; Download Lottery Data &gt; Update Source...) und ob ihr Server läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The %d draws held for &quot;%s&quot; are kept; none were added.</source>
        <translation>Die %d vorhandenen Ziehungen von „%s“ bleiben erhalten; keine wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The update source does not offer &quot;%s&quot;.</source>
        <translation>Die Datenquelle bietet „%s“ nicht an.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not offered by the update source, so its results are kept by hand.

Add new draws with View &gt; History, or read a results file with File &gt; File Transfers &gt; Import History Data.</source>
        <translation>„%s“ wird von der Datenquelle nicht angeboten, daher werden die Ergebnisse von Hand gepflegt.

Fügen Sie neue Ziehungen unter View &gt; History hinzu oder lesen Sie eine Ergebnisdatei mit File &gt; File Transfers &gt; Import History Data.</translation>
    </message>
    <message>
        <source>None of the lotteries held here is offered by the update source, so there is nothing to update.

Lotteries you keep by hand get their results from View &gt; History or File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries fetches those the source offers.</source>
        <translation>Keine der hier vorhandenen Lotterien wird von der Datenquelle angeboten, daher gibt es nichts zu aktualisieren.

Von Hand gepflegte Lotterien erhalten ihre Ergebnisse über View &gt; History oder File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries holt die Lotterien, die die Quelle anbietet.</translation>
    </message>
    <message>
        <source>These histories could not be fetched:</source>
        <translation>Diese Archive konnten nicht geladen werden:</translation>
    </message>
    <message>
        <source>The update index offers &quot;%s&quot;, which is not a plain lottery file name. It has been skipped.</source>
        <translation>Der Update-Index bietet „%s“ an, was kein einfacher Lotteriedateiname ist. Der Eintrag wurde übersprungen.</translation>
    </message>
    <message>
        <source>The update index gives &quot;%s&quot; as a location of lottery data, which is not allowed. The update has been stopped.</source>
        <translation>Der Update-Index nennt „%s“ als Ort von Lotteriedaten, was nicht erlaubt ist. Die Aktualisierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The lottery file &quot;%s&quot; on the server is not a valid lottery file. It has not been saved.</source>
        <translation>Die Lotteriedatei „%s“ auf dem Server ist keine gültige Lotteriedatei. Sie wurde nicht gespeichert.</translation>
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
        <translation>Gruppenstatistik</translation>
    </message>
    <message>
        <source>Winning Number Statistics</source>
        <translation>Statistik der Gewinnzahlen</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Ziehungsstatistik</translation>
    </message>
    <message>
        <source>Winning Number Pair Statistics</source>
        <translation>Statistik der Gewinnzahlenpaare</translation>
    </message>
    <message>
        <source>Winning Number Triads Statistics</source>
        <translation>Statistik der Gewinnzahlendrillinge</translation>
    </message>
    <message>
        <source>Selected Lines</source>
        <translation>Ausgewählte Tipps</translation>
    </message>
    <message>
        <source>Lotto coupon</source>
        <translation>Lotto-Spielschein</translation>
    </message>
    <message>
        <source>Winning Number Pairs</source>
        <translation>Gewinnzahlenpaare</translation>
    </message>
    <message>
        <source>Winning Number Triads</source>
        <translation>Gewinnzahlendrillinge</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Seite %d</translation>
    </message>
    <message>
        <source> continued...</source>
        <translation> (Fortsetzung)...</translation>
    </message>
    <message>
        <source>Tessor Filters : %s</source>
        <translation>Tessor-Filter : %s</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Total filters: %d</source>
        <translation>Filter gesamt: %d</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Coupon  %d</source>
        <translation>Spielschein  %d</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; is designed to be printed
on paper size A4 in portrait orientation.</source>
        <translation>Das Dokument „%s“ ist für den Druck
auf A4-Papier im Hochformat gedacht.</translation>
    </message>
    <message>
        <source>Could not set printer abort procedure.</source>
        <translation>Die Abbruchfunktion des Druckers konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Please enter a number, or pair of numbers,
between 1 and %d.</source>
        <translation>Bitte geben Sie eine Zahl oder ein Zahlenpaar
zwischen 1 und %d ein.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer is too small
to accommodate this image in landscape orientation.
Please reset to portrait orientation and try again.</source>
        <translation>Das für den Drucker gewählte Papierformat ist zu klein
für dieses Bild im Querformat.
Bitte stellen Sie Hochformat ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer
is too small to accommodate this image.</source>
        <translation>Das für den Drucker gewählte Papierformat
ist zu klein für dieses Bild.</translation>
    </message>
    <message>
        <source>The coupon must have between 1 and %d boards.</source>
        <translation>Der Spielschein muss zwischen 1 und %d Felder haben.</translation>
    </message>
    <message>
        <source>Boards across must be between 1 and the number of boards.</source>
        <translation>Felder nebeneinander muss zwischen 1 und der Anzahl der Felder liegen.</translation>
    </message>
    <message>
        <source>%d columns by %d rows hold only %d numbers; each board needs %d.</source>
        <translation>%d Spalten mal %d Zeilen fassen nur %d Zahlen; jedes Feld braucht %d.</translation>
    </message>
    <message>
        <source>Each distance must be between 0 and %d.</source>
        <translation>Jeder Abstand muss zwischen 0 und %d liegen.</translation>
    </message>
    <message>
        <source>This lottery has no coupon layout yet: the positions of its boards and numbers
on the paper coupon are missing. Enter them in &quot;Coupon Layout&quot;, then print again.</source>
        <translation>Für diese Lotterie gibt es noch kein Spielschein-Layout: Die Positionen ihrer Felder und Zahlen
auf dem Papierschein fehlen. Geben Sie sie unter „Spielschein“ ein und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>%d Horizontal</source>
        <translation>%d waagerecht</translation>
    </message>
    <message>
        <source>%d Vertical</source>
        <translation>%d senkrecht</translation>
    </message>
    <message>
        <source>%d Diagonal A</source>
        <translation>%d diagonal A</translation>
    </message>
    <message>
        <source>%d Diagonal B</source>
        <translation>%d diagonal B</translation>
    </message>
    <message>
        <source>Decades</source>
        <translation>Zehnergruppen</translation>
    </message>
    <message>
        <source>Dozens</source>
        <translation>Zwölfergruppen</translation>
    </message>
    <message>
        <source>&amp;Time allowed for each file:</source>
        <translation>&amp;Zeitlimit je Datei:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>The server did not send &quot;%s&quot; within %d seconds. Try again later.</source>
        <translation>Der Server hat „%s“ nicht innerhalb von %d Sekunden gesendet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server sent the request for &quot;%s&quot; on to &quot;%s&quot;, another server. It was not followed.</source>
        <translation>Der Server hat die Anfrage nach „%s“ an „%s“ weitergeleitet, einen anderen Server. Dieser Weiterleitung wurde nicht gefolgt.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an http, https or file location.</source>
        <translation>„%s“ ist keine http-, https- oder Dateiadresse.</translation>
    </message>
    <message>
        <source>The lottery file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Die Lotteriedatei %s wurde von einer neueren Version dieses Programms geschrieben und kann von dieser Version nicht gelesen werden.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,
which this version of the program cannot play yet.
The file has been left as it is.</source>
        <translation>Die Lotteriedatei %s beschreibt eine Lotterie mit %d Zahlen aus %d und %d Zusatzzahlen,
die diese Version des Programms noch nicht spielen kann.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The history file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Die Archivdatei %s wurde von einer neueren Version dieses Programms geschrieben und kann von dieser Version nicht gelesen werden.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The history file %s is not in the form this lottery&apos;s history is kept in.
The file has been left as it is.</source>
        <translation>Die Archivdatei %s hat nicht die Form, in der die Ziehungen dieser Lotterie gespeichert werden.
Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program and is left as it is</source>
        <translation>er wurde von einer neueren Version dieses Programms geschrieben und bleibt unverändert</translation>
    </message>
    <message>
        <source>it does not begin with the version line of its form and is left as it is</source>
        <translation>er beginnt nicht mit der Versionszeile seiner Form und bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Uninstall Tessor</source>
        <translation>Tessor deinstallieren</translation>
    </message>
    <message>
        <source>Choose OK to remove Tessor from this computer</source>
        <translation>Wählen Sie OK, um Tessor von diesem Computer zu entfernen,</translation>
    </message>
    <message>
        <source>or choose exit to cancel Uninstall.</source>
        <translation>oder „Deinstallation beenden“, um abzubrechen.</translation>
    </message>
    <message>
        <source>Once OK is selected there will be no</source>
        <translation>Nach der Wahl von OK gibt es keine</translation>
    </message>
    <message>
        <source>further opportunity to stop the process</source>
        <translation>weitere Möglichkeit, das Entfernen der</translation>
    </message>
    <message>
        <source>of uninstalling Tessor files. </source>
        <translation>Tessor-Dateien anzuhalten. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Uninstall</source>
        <translation>Deinstallation beenden</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Uninstall cannot be run from this directory.</source>
        <translation>Die Deinstallation kann nicht aus diesem Verzeichnis ausgeführt werden.</translation>
    </message>
    <message>
        <source>The uninstall program cannot be run while
Tessor is running.</source>
        <translation>Das Deinstallationsprogramm kann nicht ausgeführt werden,
während Tessor läuft.</translation>
    </message>
    <message>
        <source>Tessor Removed</source>
        <translation>Tessor entfernt</translation>
    </message>
    <message>
        <source>Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, the menu entries and desktop launcher, and the filter file type.</source>
        <translation>Tessor wurde von diesem Computer entfernt: das Programm, seine Hilfe und seine Demo-Lotterien in %s, die Menüeinträge und der Schreibtisch-Starter sowie der Filterdateityp.</translation>
    </message>
    <message>
        <source>The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; run Untessor again once the file can be deleted.</source>
        <translation>Das Entfernen stoppte bei %s, das nicht gelöscht werden konnte (%s). Die Dateien danach liegen noch in %s; starten Sie Untessor erneut, sobald die Datei gelöscht werden kann.</translation>
    </message>
    <message>
        <source>Your data files were kept:</source>
        <translation>Ihre Datendateien wurden behalten:</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>No data files of yours were found in %s.</source>
        <translation>In %s wurden keine Datendateien von Ihnen gefunden.</translation>
    </message>
    <message>
        <source>%d lottery file(s)</source>
        <translation>%d Lotteriedatei(en)</translation>
    </message>
    <message>
        <source>%d history file(s)</source>
        <translation>%d Archivdatei(en)</translation>
    </message>
    <message>
        <source>%d filter file(s)</source>
        <translation>%d Filterdatei(en)</translation>
    </message>
    <message>
        <source>%d line-set file(s)</source>
        <translation>%d Tippsatzdatei(en)</translation>
    </message>
    <message>
        <source>%d other file(s)</source>
        <translation>%d andere Datei(en)</translation>
    </message>
</context>
</TS>
