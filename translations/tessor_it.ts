<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Setup</name>
    <message>
        <source>Install Tessor</source>
        <translation>Installa Tessor</translation>
    </message>
    <message>
        <source>Licence Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Installation Directory</source>
        <translation>Cartella di installazione</translation>
    </message>
    <message>
        <source>Directory to install Tessor :</source>
        <translation>Cartella in cui installare Tessor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exit Install</source>
        <translation>Esci dall&apos;installazione</translation>
    </message>
    <message>
        <source>Disk Space Required</source>
        <translation>Spazio su disco necessario</translation>
    </message>
    <message>
        <source>This Tessor installation requires</source>
        <translation>Questa installazione di Tessor richiede</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>of disk space.</source>
        <translation>di spazio su disco.</translation>
    </message>
    <message>
        <source>The available space on drive</source>
        <translation>Lo spazio libero sull&apos;unità</translation>
    </message>
    <message>
        <source>is</source>
        <translation>è di</translation>
    </message>
    <message>
        <source>Installing Files</source>
        <translation>Installazione dei file</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>Scrittura:</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Questo file esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>&amp;Sì a tutti</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>&amp;No a tutti</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>N&amp;o</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>S&amp;ì</translation>
    </message>
    <message>
        <source>An existing copy of Tessor has been detected.
It will be updated to the latest version.</source>
        <translation>È stata rilevata una copia esistente di Tessor.
Verrà aggiornata all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Missing installation file: %s</source>
        <translation>File di installazione mancante: %s</translation>
    </message>
    <message>
        <source>A drive must be specified.</source>
        <translation>È necessario indicare un&apos;unità.</translation>
    </message>
    <message>
        <source>Failed to create directory %s.</source>
        <translation>Impossibile creare la cartella %s.</translation>
    </message>
    <message>
        <source>Invalid drive: %s.</source>
        <translation>Unità non valida: %s.</translation>
    </message>
    <message>
        <source>Tessor requires %s Mb free disk space.
The space available on this drive is only %s Mb.
Do you want to exit Setup?</source>
        <translation>Tessor richiede %s MB di spazio libero su disco.
Lo spazio disponibile su questa unità è solo di %s MB.
Vuoi uscire dall&apos;installazione?</translation>
    </message>
    <message>
        <source>The files installed so far will be deleted if
you exit before the installation is complete.</source>
        <translation>I file installati finora verranno eliminati se
esci prima del termine dell&apos;installazione.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: errore di file: %s</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Errore di file: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Un errore sconosciuto ha impedito il completamento
di un&apos;operazione sul file %s.</translation>
    </message>
    <message>
        <source>Shortcut to %s</source>
        <translation>Collegamento a %s</translation>
    </message>
    <message>
        <source>Uninstall %s</source>
        <translation>Disinstalla %s</translation>
    </message>
    <message>
        <source>%s Help</source>
        <translation>Guida di %s</translation>
    </message>
    <message>
        <source>Tessor Filter File</source>
        <translation>File di filtri di Tessor</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Tessor has been installed in %s.</source>
        <translation>Tessor è stato installato in %s.</translation>
    </message>
    <message>
        <source>Tessor in %s has been updated to this version.</source>
        <translation>Tessor in %s è stato aggiornato a questa versione.</translation>
    </message>
    <message>
        <source>the applications menu (folder &quot;%s&quot;)</source>
        <translation>il menu delle applicazioni (cartella «%s»)</translation>
    </message>
    <message>
        <source>, the Tessor launcher on the desktop</source>
        <translation>, l&apos;icona di avvio di Tessor sul desktop</translation>
    </message>
    <message>
        <source>Start it from %s, or with the command %s.</source>
        <translation>Avvialo da %s, oppure con il comando %s.</translation>
    </message>
    <message>
        <source>Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).</source>
        <translation>Le tue lotterie, gli archivi delle estrazioni, i filtri e i gruppi di combinazioni sono conservati in %s (in $TESSOR_HOME se è impostato).</translation>
    </message>
    <message>
        <source>each user&apos;s ~/.local/share/Tessor</source>
        <translation>la cartella ~/.local/share/Tessor di ogni utente</translation>
    </message>
    <message>
        <source>To remove Tessor, choose &quot;%s&quot; in the applications menu or run %s. Your data files are kept.</source>
        <translation>Per rimuovere Tessor, scegli «%s» nel menu delle applicazioni oppure esegui %s. I tuoi file di dati vengono conservati.</translation>
    </message>
    <message>
        <source>&amp;Start Tessor</source>
        <translation>&amp;Avvia Tessor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Tessor</name>
    <message>
        <source>Winning Numbers</source>
        <translation>Numeri vincenti</translation>
    </message>
    <message>
        <source>Winning Bonus Numbers</source>
        <translation>Numeri jolly vincenti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numeri</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>C&amp;oppie</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>C&amp;oppie</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Terzine</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Statistiche per la pallina</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Applica alla pallina</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Gruppi vincenti</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>Gruppo &amp;precedente</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Gruppo &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Aggiungi combinazioni</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Includi non più di</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>e almeno</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Gruppo &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Gruppo &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Gruppo &amp;3</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Nuova coppia</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Nuova &amp;terzina</translation>
    </message>
    <message>
        <source>Select up to 5 bankers</source>
        <translation>Scegli fino a 5 numeri fissi</translation>
    </message>
    <message>
        <source>If no bonus ball is selected, lines are built from the full range of bonus numbers.</source>
        <translation>Se non è scelto alcun numero jolly, le combinazioni si generano con tutti i numeri jolly possibili.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Estrazioni</translation>
    </message>
    <message>
        <source>&amp;Copy Sets</source>
        <translation>&amp;Copia gruppi</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Salva &amp;immagine...</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Salva immagine del grafico</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Errore di file: %s</translation>
    </message>
    <message>
        <source>Zoom is offered for the numbers charts only: choose &quot;Numbers&quot; to zoom.</source>
        <translation>Lo zoom è disponibile solo per i grafici dei numeri: scegli «Numeri».</translation>
    </message>
    <message>
        <source>Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.</source>
        <translation>Lo zoom richiede che ogni barra conti almeno 2 e che le barre siano diverse: scegli più estrazioni.</translation>
    </message>
    <message>
        <source>Spreads the bars between the lowest and the highest count.</source>
        <translation>Distribuisce le barre tra il conteggio minimo e quello massimo.</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Aggiungi una coppia di numeri</translation>
    </message>
    <message>
        <source>Add a Number Triad</source>
        <translation>Aggiungi una terzina di numeri</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <translation>Inserisci un valore valido per questa lotteria.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <translation>Lo stesso numero non può essere inserito due volte.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>Draws still to process: %d</source>
        <translation>Estrazioni ancora da elaborare: %d</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Carica gruppo</translation>
    </message>
    <message>
        <source>Numbers
in set</source>
        <translation>Numeri
nel gruppo</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Jackpot
coperti</translation>
    </message>
    <message>
        <source>Draw history</source>
        <translation>Archivio estrazioni</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Define hot filters</source>
        <translation>Definisci i filtri caldi</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter</source>
        <translation>Se sono passate N estrazioni da quando un filtro</translation>
    </message>
    <message>
        <source>was last drawn, then it is &apos;Hot&apos; if N is</source>
        <translation>è uscito l&apos;ultima volta, è «caldo» se N</translation>
    </message>
    <message>
        <source>greater than expected by:</source>
        <translation>supera il valore atteso di:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>per cento.</translation>
    </message>
    <message>
        <source>Accept entries which fail up to</source>
        <translation>Accetta combinazioni che falliscono fino a</translation>
    </message>
    <message>
        <source>categories from</source>
        <translation>categorie di</translation>
    </message>
    <message>
        <source>Filters failed</source>
        <translation>Filtri non superati</translation>
    </message>
    <message>
        <source>Jackpots</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Filters
in set</source>
        <translation>Filtri
nel gruppo</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Carica filtri</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Imposta...</translation>
    </message>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtri vincenti – Impostazione</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Basa i filtri vincenti su</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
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
        <translation>Errore durante l&apos;avvio di Tessor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Lottery line builder</source>
        <translation>Generatore di combinazioni per lotterie</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Versione %s</translation>
    </message>
    <message>
        <source>Save changes to filter set
&apos;%s&apos; ?</source>
        <translation>Salvare le modifiche al gruppo di filtri
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Load lines</source>
        <translation>Carica combinazioni</translation>
    </message>
    <message>
        <source>Loaded Filters</source>
        <translation>Filtri caricati</translation>
    </message>
    <message>
        <source>Save changes to line set
&apos;%s&apos; ?</source>
        <translation>Salvare le modifiche al gruppo di combinazioni
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Salvare le modifiche </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>The numbers drawn change, so the current lines no longer fit the lottery
and will be removed. Save the lines &apos;%s&apos; first?</source>
        <translation>Il numero di numeri estratti cambia, quindi le combinazioni attuali non sono più adatte alla lotteria
e verranno rimosse. Salvare prima le combinazioni &apos;%s&apos;?</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The file has been set aside as %s; the lottery opens without them.</source>
        <translation>I filtri e le combinazioni conservati dall&apos;ultima volta (%s) sono danneggiati.
Il file è stato messo da parte come %s; la lotteria si apre senza di essi.</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The lottery opens without them.</source>
        <translation>I filtri e le combinazioni conservati dall&apos;ultima volta (%s) sono danneggiati.
La lotteria si apre senza di essi.</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <translation>Il server non risponde da 30 secondi.
Potrebbe essere occupato. Puoi attendere
una risposta, oppure uscire ora dal programma e riprovare più tardi.

Scegli Sì per uscire ora.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>&amp;Trasferimento file</translation>
    </message>
    <message>
        <source>Download Lotte&amp;ry Data</source>
        <translation>Sca&amp;rica dati delle lotterie</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>Stampa com&amp;binazioni</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Stampa &amp;statistiche</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltri</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Combinazioni</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Date F&amp;ormat</source>
        <translation>For&amp;mato data</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fin&amp;estra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>A&amp;pri lotteria</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Modifica lotteria</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>&amp;Nuova lotteria</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Apri &amp;file di filtri</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>Nuovo file di filtr&amp;i</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>&amp;Esporta un file di lavoro</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importa un file di lavoro</translation>
    </message>
    <message>
        <source>&amp;Current Lottery Only</source>
        <translation>Solo la lotteria &amp;corrente</translation>
    </message>
    <message>
        <source>&amp;All Lotteries</source>
        <translation>&amp;Tutte le lotterie</translation>
    </message>
    <message>
        <source>&amp;New Lotteries</source>
        <translation>&amp;Nuove lotterie</translation>
    </message>
    <message>
        <source>Update &amp;Source...</source>
        <translation>&amp;Origine dei dati...</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Invia alla stam&amp;pante</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Invia a un &amp;file</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>Procedura guidata di &amp;avvio rapido</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtri &amp;caldi e freddi</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Gruppi di numeri cal&amp;di</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>&amp;Rimuovi i filtri attuali</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Carica gruppo di &amp;filtri</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>&amp;Elimina gruppo di filtri</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Carica gruppo di &amp;combinazioni</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>E&amp;limina gruppo di combinazioni</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Salva i filtri attuali</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Salva le combinazioni &amp;attuali</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Ed&amp;itor di combinazioni</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;GG/MM/AAAA</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/GG/AAAA</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Analizzatore di combinazioni</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>A&amp;rchivio estrazioni</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>Numeri &amp;vincenti</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Filtri &amp;vincenti</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Finestra dei f&amp;iltri</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Statistiche dei &amp;gruppi</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Statistiche delle &amp;estrazioni</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Statistiche dei &amp;numeri</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>C&amp;oppie di numeri</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>&amp;Terzine di numeri</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Im&amp;porta archivio estrazioni</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>E&amp;sporta archivio estrazioni</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Barra degli strumenti &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>&amp;Barra degli strumenti estrazioni</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Indice...</translation>
    </message>
    <message>
        <source>The &amp;Filters Window</source>
        <translation>La finestra dei &amp;filtri</translation>
    </message>
    <message>
        <source>&amp;Working Files</source>
        <translation>File di &amp;lavoro</translation>
    </message>
    <message>
        <source>&amp;Building Lines</source>
        <translation>&amp;Generare combinazioni</translation>
    </message>
    <message>
        <source>The Line &amp;Analyser</source>
        <translation>L&apos;&amp;analizzatore di combinazioni</translation>
    </message>
    <message>
        <source>The &amp;Line Editor</source>
        <translation>L&apos;e&amp;ditor di combinazioni</translation>
    </message>
    <message>
        <source>&amp;Downloading Lottery Data</source>
        <translation>Sca&amp;ricare i dati delle lotterie</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Visita guidata</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>I&amp;nformazioni su Tessor...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Apri un&apos;altra lotteria</translation>
    </message>
    <message>
        <source>Change the settings and coupon layout of the current lottery</source>
        <translation>Modifica le impostazioni e la schedina della lotteria corrente</translation>
    </message>
    <message>
        <source>Define a new lottery</source>
        <translation>Definisci una nuova lotteria</translation>
    </message>
    <message>
        <source>Use another filter file</source>
        <translation>Usa un altro file di filtri</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Inizia un nuovo file di filtri</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Copia un file di lavoro in un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Copy a working file from another folder</source>
        <translation>Copia un file di lavoro da un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Add past draws from a text file to the history</source>
        <translation>Aggiungi all&apos;archivio estrazioni passate da un file di testo</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Scrivi le estrazioni passate in un file di testo</translation>
    </message>
    <message>
        <source>Download the latest results of the current lottery</source>
        <translation>Scarica gli ultimi risultati della lotteria corrente</translation>
    </message>
    <message>
        <source>Download the latest results of every lottery held</source>
        <translation>Scarica gli ultimi risultati di tutte le lotterie presenti</translation>
    </message>
    <message>
        <source>Download lotteries that are not held yet</source>
        <translation>Scarica le lotterie non ancora presenti</translation>
    </message>
    <message>
        <source>Choose the web server or folder lottery data are downloaded from</source>
        <translation>Scegli il server web o la cartella da cui scaricare i dati delle lotterie</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Stampa le combinazioni attuali</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Scrivi le combinazioni attuali in un file di testo</translation>
    </message>
    <message>
        <source>Print these statistics</source>
        <translation>Stampa queste statistiche</translation>
    </message>
    <message>
        <source>Write these statistics to a text file</source>
        <translation>Scrivi queste statistiche in un file di testo</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Build lines in a few steps with the quick start wizard</source>
        <translation>Genera combinazioni in pochi passi con la procedura guidata di avvio rapido</translation>
    </message>
    <message>
        <source>Load the hot, cold or neutral groups as filters</source>
        <translation>Carica i gruppi caldi, freddi o neutri come filtri</translation>
    </message>
    <message>
        <source>Load number sets from the clipboard</source>
        <translation>Carica gruppi di numeri dagli appunti</translation>
    </message>
    <message>
        <source>Remove every filter from the filters window</source>
        <translation>Rimuovi tutti i filtri dalla finestra dei filtri</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Carica un gruppo di filtri salvato</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Elimina un gruppo di filtri salvato</translation>
    </message>
    <message>
        <source>Load a saved set of lines.</source>
        <translation>Carica un gruppo di combinazioni salvato.</translation>
    </message>
    <message>
        <source>Delete a previously saved set of lines.</source>
        <translation>Elimina un gruppo di combinazioni salvato in precedenza.</translation>
    </message>
    <message>
        <source>Save the current filters as a filter set</source>
        <translation>Salva i filtri attuali come gruppo di filtri</translation>
    </message>
    <message>
        <source>Save the current set of lines.</source>
        <translation>Salva il gruppo di combinazioni attuale.</translation>
    </message>
    <message>
        <source>Edit the current set of lines.</source>
        <translation>Modifica il gruppo di combinazioni attuale.</translation>
    </message>
    <message>
        <source>Show dates as day/month/year</source>
        <translation>Mostra le date come giorno/mese/anno</translation>
    </message>
    <message>
        <source>Show dates as month/day/year</source>
        <translation>Mostra le date come mese/giorno/anno</translation>
    </message>
    <message>
        <source>Open or close the line analyser</source>
        <translation>Apri o chiudi l&apos;analizzatore di combinazioni</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Visualizza e modifica le estrazioni passate</translation>
    </message>
    <message>
        <source>Show how often each number has been drawn</source>
        <translation>Mostra quante volte è uscito ogni numero</translation>
    </message>
    <message>
        <source>Find the filter sets that recent draws passed</source>
        <translation>Trova i gruppi di filtri superati dalle ultime estrazioni</translation>
    </message>
    <message>
        <source>Bring the filters window to the front</source>
        <translation>Porta in primo piano la finestra dei filtri</translation>
    </message>
    <message>
        <source>Bring the group statistics to the front</source>
        <translation>Porta in primo piano le statistiche dei gruppi</translation>
    </message>
    <message>
        <source>Bring the draws statistics to the front</source>
        <translation>Porta in primo piano le statistiche delle estrazioni</translation>
    </message>
    <message>
        <source>Bring the number statistics to the front</source>
        <translation>Porta in primo piano le statistiche dei numeri</translation>
    </message>
    <message>
        <source>Bring the number pair statistics to the front</source>
        <translation>Porta in primo piano le statistiche delle coppie</translation>
    </message>
    <message>
        <source>Bring the number triad statistics to the front</source>
        <translation>Porta in primo piano le statistiche delle terzine</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Disponi le finestre sovrapposte</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Disponi le finestre affiancate</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Mostra o nascondi la barra degli strumenti standard</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Mostra o nascondi la barra degli strumenti estrazioni</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Elenca gli argomenti della guida</translation>
    </message>
    <message>
        <source>Find a help topic by keyword</source>
        <translation>Trova un argomento della guida per parola chiave</translation>
    </message>
    <message>
        <source>Open this help topic</source>
        <translation>Apri questo argomento della guida</translation>
    </message>
    <message>
        <source>Take a short tour of the program</source>
        <translation>Fai una breve visita del programma</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and copyright</source>
        <translation>Mostra nome, versione e copyright del programma</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Usa:</translation>
    </message>
    <message>
        <source>Select Dates</source>
        <translation>Scegli le date</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Estrazioni dal</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Estrazioni totali:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Apri lotteria</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>About Tessor</source>
        <translation>Informazioni su Tessor</translation>
    </message>
    <message>
        <source>Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.</source>
        <translation>Genera, riduce, controlla e stampa combinazioni per lotterie a 5 o 6 numeri.</translation>
    </message>
    <message>
        <source>Tessor Help</source>
        <translation>Guida di Tessor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Visita guidata</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Esporta archivio estrazioni</translation>
    </message>
    <message>
        <source>Send to File</source>
        <translation>Invia a un file</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtri utente</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtri sui numeri</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtri di distanza</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtri di gruppo</translation>
    </message>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filtro	Descrizione	Att. ogni	 Intervalli reali           </translation>
    </message>
    <message>
        <source>&amp;Build Lines</source>
        <translation>&amp;Genera combinazioni</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Vedi combinazioni</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>S&amp;tatistiche combinazioni</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>%s Filters: </source>
        <translation>%s filtri: </translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 jackpot</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s jackpot</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 estrazione</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s estrazioni</translation>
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
        <translation>%s combinazioni:</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Ultima estrazione:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Atteso</translation>
    </message>
    <message>
        <source>Drawn    Every           %</source>
        <translation>Uscito   Ogni            %</translation>
    </message>
    <message>
        <source>Draw History (all draws)</source>
        <translation>Archivio estrazioni (tutte le estrazioni)</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>In ritardo</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Ultima estrazione</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Modifica filtri</translation>
    </message>
    <message>
        <source>All the filters have been selected in
category &quot;%s&quot;.

Remove these filters?</source>
        <translation>Sono stati scelti tutti i filtri della
categoria «%s».

Rimuovere questi filtri?</translation>
    </message>
    <message>
        <source>Building Lines...</source>
        <translation>Generazione delle combinazioni...</translation>
    </message>
    <message>
        <source>Checking %s lottery lines....</source>
        <translation>Controllo di %s combinazioni della lotteria....</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Combinazioni corrispondenti trovate:</translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Controllo combinazione:</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Interrompi la generazione</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opzioni di generazione</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Attiva le opzioni di generazione avanzate</translation>
    </message>
    <message>
        <source>&amp;Build reduced list</source>
        <translation>Genera un elenco &amp;ridotto</translation>
    </message>
    <message>
        <source>&amp;Only accept entries which pass all categories</source>
        <translation>Accetta s&amp;olo combinazioni che superano tutte le categorie</translation>
    </message>
    <message>
        <source>&amp;Accept entries which fail up to</source>
        <translation>&amp;Accetta combinazioni che falliscono fino a</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Gruppi di numeri</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>Accetta solo combinazioni che superano tutti i gr&amp;uppi</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Accetta com&amp;binazioni che falliscono fino a</translation>
    </message>
    <message>
        <source>number sets from</source>
        <translation>gruppi di numeri su</translation>
    </message>
    <message>
        <source>Add at least one filter before building lines: double-click a category.</source>
        <translation>Aggiungi almeno un filtro prima di generare combinazioni: fai doppio clic su una categoria.</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Opzioni di generazione avanzate</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Basa l&apos;elenco di combinazioni sui filtri attuali</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>Generazione &amp;normale</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Esegui una generazione normale.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Elenca le combinazioni che non superano i filtri</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Elenca tutte le combinazioni che non superano i filtri attuali.</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Combina il nuovo elenco con le combinazioni già in memoria</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Applica i filtri solo all&apos;elenco attuale</translation>
    </message>
    <message>
        <source>Keep only the lines in memory which pass the current filters.</source>
        <translation>Mantieni in memoria solo le combinazioni che superano i filtri attuali.</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Aggiungi le combinazioni &amp;precedenti all&apos;elenco generato</translation>
    </message>
    <message>
        <source>Build a new list and add the lines already in memory to it.</source>
        <translation>Genera un nuovo elenco e aggiungi le combinazioni già in memoria.</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Escludi dalla generazione le combinazioni comuni</translation>
    </message>
    <message>
        <source>Build a new list without the lines already in memory, and keep
the lines in memory which the new list does not hold.</source>
        <translation>Genera un nuovo elenco senza le combinazioni già in memoria, e mantieni
quelle in memoria che il nuovo elenco non contiene.</translation>
    </message>
    <message>
        <source>Logical equivalent: %s</source>
        <translation>Equivalente logico: %s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Impostazione della riduzione delle combinazioni</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Riduzione &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Riduzione &amp;ottimale</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Se una combinazione dell&apos;elenco completo vince il jackpot...</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Risultato garantito nell&apos;elenco ridotto</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>con</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Ottimizza per</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Minimo di combinazioni</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Massime vincite</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>N. di passate</translation>
    </message>
    <message>
        <source>- single -</source>
        <translation>- una -</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Almeno 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Almeno 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Almeno 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Almeno 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Almeno 10</translation>
    </message>
    <message>
        <source>At least &amp;2</source>
        <translation>Almeno &amp;2</translation>
    </message>
    <message>
        <source>At least &amp;3</source>
        <translation>Almeno &amp;3</translation>
    </message>
    <message>
        <source>At least &amp;4</source>
        <translation>Almeno &amp;4</translation>
    </message>
    <message>
        <source>At least &amp;5</source>
        <translation>Almeno &amp;5</translation>
    </message>
    <message>
        <source>winning entries</source>
        <translation>combinazioni vincenti</translation>
    </message>
    <message>
        <source>numbers correct</source>
        <translation>numeri indovinati</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtro archivio</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>accetta solo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>combinazioni che hanno</translation>
    </message>
    <message>
        <source>numbers in the</source>
        <translation>numeri in comune con le</translation>
    </message>
    <message>
        <source>currently selected draws.</source>
        <translation>estrazioni scelte attualmente.</translation>
    </message>
    <message>
        <source>User Defined %s</source>
        <translation>%s definito dall&apos;utente</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Valore del filtro</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Imposta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Save Filter Set</source>
        <translation>Salva gruppo di filtri</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Titolo del gruppo di filtri:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>&amp;New filter set</source>
        <translation>&amp;Nuovo gruppo di filtri</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>A&amp;ggiorna il gruppo attuale</translation>
    </message>
    <message>
        <source>Select Filter Set</source>
        <translation>Scegli gruppo di filtri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Nuovo file di filtri</translation>
    </message>
    <message>
        <source>Enter new file name:</source>
        <translation>Inserisci il nome del nuovo file:</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Apri file di filtri</translation>
    </message>
    <message>
        <source>Filter files of this lottery:</source>
        <translation>File di filtri di questa lotteria:</translation>
    </message>
    <message>
        <source>needs a list of lines</source>
        <translation>richiede un elenco di combinazioni</translation>
    </message>
    <message>
        <source>needs at least one draw</source>
        <translation>richiede almeno un&apos;estrazione</translation>
    </message>
    <message>
        <source>needs at least two draws</source>
        <translation>richiede almeno due estrazioni</translation>
    </message>
    <message>
        <source>needs more than 5 draws</source>
        <translation>richiede più di 5 estrazioni</translation>
    </message>
    <message>
        <source>needs more than 10 draws</source>
        <translation>richiede più di 10 estrazioni</translation>
    </message>
    <message>
        <source>needs at least one filter</source>
        <translation>richiede almeno un filtro</translation>
    </message>
    <message>
        <source>needs a saved filter set</source>
        <translation>richiede un gruppo di filtri salvato</translation>
    </message>
    <message>
        <source>needs a saved line set</source>
        <translation>richiede un gruppo di combinazioni salvato</translation>
    </message>
    <message>
        <source>needs a second filter file</source>
        <translation>richiede un secondo file di filtri</translation>
    </message>
    <message>
        <source>waits for the build to end</source>
        <translation>attende la fine della generazione</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.</source>
        <translation>Per iniziare, scegli Filtri, Procedura guidata di avvio rapido, oppure fai doppio clic su una categoria per aggiungere un filtro. F1 per la guida.</translation>
    </message>
    <message>
        <source>To begin, double-click a category to add a filter. F1 for help.</source>
        <translation>Per iniziare, fai doppio clic su una categoria per aggiungere un filtro. F1 per la guida.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>Pages that mention &quot;%1&quot;</source>
        <translation>Pagine che citano «%1»</translation>
    </message>
    <message>
        <source>No page mentions &quot;%1&quot;.</source>
        <translation>Nessuna pagina cita «%1».</translation>
    </message>
    <message>
        <source>Layout helper</source>
        <translation>Aiuto per la disposizione</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Riquadri:</translation>
    </message>
    <message>
        <source>Boards across:</source>
        <translation>Riquadri in orizzontale:</translation>
    </message>
    <message>
        <source>Board offset:</source>
        <translation>Scostamento riquadri:</translation>
    </message>
    <message>
        <source>x: from one board to the next one across; y: from one row of boards to the next one down.</source>
        <translation>x: da un riquadro al successivo in orizzontale; y: da una fila di riquadri alla successiva in basso.</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Number pitch:</source>
        <translation>Passo dei numeri:</translation>
    </message>
    <message>
        <source>x: from one number to the next across; y: from one number to the next down.</source>
        <translation>x: da un numero al successivo in orizzontale; y: da un numero al successivo in basso.</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Ordine dei numeri:</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>In orizzontale</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>In verticale</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Genera</translation>
    </message>
    <message>
        <source>Fills in every number and board position of the board shown; each stays editable.</source>
        <translation>Compila ogni posizione di numero e di riquadro del riquadro mostrato; ognuna resta modificabile.</translation>
    </message>
    <message>
        <source>Width, height of the printed mark.</source>
        <translation>Larghezza, altezza del segno stampato.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Archivio estrazioni</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Aggiungi estrazione</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Modifica estrazione</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Elimina estrazione</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalizza</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Editor delle estrazioni</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Combinazione vincente – Estrazione della lotteria</translation>
    </message>
    <message>
        <source>Draw:</source>
        <translation>Estrazione:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Numeri:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Jolly:</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>N. di vincitori</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Vincite</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 jolly indovinati</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 jolly indovinato</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 jolly indovinati</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Solo jolly</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Un numero indovinato</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Un numero + jolly</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Due numeri indovinati</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Due numeri + jolly</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Tre numeri indovinati</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Tre numeri + jolly</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Quattro numeri indovinati</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Quattro numeri + jolly</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Cinque numeri indovinati</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Cinque numeri + jolly</translation>
    </message>
    <message>
        <source>Lottery Settings</source>
        <translation>Impostazioni della lotteria</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nome della lotteria:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Main draw</source>
        <translation>Estrazione principale</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Palline estratte:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Su:</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Più estrazioni al giorno</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>&amp;Gioca solo nei giorni scelti</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Numeri jolly</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Jolly estratti:</translation>
    </message>
    <message>
        <source>Bonus balls drawn from:</source>
        <translation>Jolly estratti da:</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Stesse palline dell&apos;estrazione principale</translation>
    </message>
    <message>
        <source>Seperate set of bonus balls</source>
        <translation>Palline separate per i jolly</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>N. di palline jolly:</translation>
    </message>
    <message>
        <source>All %d numbers correct</source>
        <translation>Tutti i %d numeri indovinati</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 jolly indovinato</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 jolly indovinati</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Altre vincite</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>indovinati</translation>
    </message>
    <message>
        <source>numbers only</source>
        <translation>solo numeri</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 jolly</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 jolly</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Simbolo di valuta:</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Metti prima dell&apos;&amp;importo</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>&amp;Schedina</translation>
    </message>
    <message>
        <source>Coupon Layout</source>
        <translation>Disposizione della schedina</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm.</source>
        <translation>Dimensioni della schedina in unità di 0,1 mm.</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Inserisci le coordinate nel formato x, y. Spunta i numeri
che si trovano sul bordo esterno della schedina.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Coordinate dei numeri in ogni riquadro</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Riquadro &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Jolly</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordinate dei riquadri</translation>
    </message>
    <message>
        <source>Boards per coupon</source>
        <translation>Riquadri per schedina</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Schedina</translation>
    </message>
    <message>
        <source>Coupon
size:</source>
        <translation>Dimensioni
schedina:</translation>
    </message>
    <message>
        <source>Top left
margins:</source>
        <translation>Margini sup.
e sin.:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Stampa combinazioni</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Blocco pieno</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>o carattere</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Numero schedina</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Stampa il numero della schedina</translation>
    </message>
    <message>
        <source>Set Draws to Play</source>
        <translation>Estrazioni da giocare</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>Gioca &amp;tutte le estrazioni</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Gioca &amp;solo le estrazioni scelte</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Domenica</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lunedì</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Martedì</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Me&amp;rcoledì</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Giovedì</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Venerdì</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sabato</translation>
    </message>
    <message>
        <source>File to Copy</source>
        <translation>File da copiare</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>File di &amp;filtri</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>File &amp;archivio</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>File della &amp;lotteria</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>File delle com&amp;binazioni</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <translation>Salva file di lavoro come</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importa un file di lavoro</translation>
    </message>
    <message>
        <source>Working files (*%1)</source>
        <translation>File di lavoro (*%1)</translation>
    </message>
    <message>
        <source>Import Result File - %1</source>
        <translation>Importa file dei risultati – %1</translation>
    </message>
    <message>
        <source>Check how the file will be read: choose the column of each number where the guess is wrong.</source>
        <translation>Controlla come verrà letto il file: scegli la colonna di ogni numero dove l&apos;ipotesi è sbagliata.</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separatore:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Rows to skip at the top:</source>
        <translation>Righe da saltare in alto:</translation>
    </message>
    <message>
        <source>Date form:</source>
        <translation>Forma della data:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Number %1:</source>
        <translation>Numero %1:</translation>
    </message>
    <message>
        <source>Bonus %1:</source>
        <translation>Jolly %1:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonna %1: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Nel file</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Jolly</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Letto come</translation>
    </message>
    <message>
        <source>skipped (title or header)</source>
        <translation>saltata (titolo o intestazione)</translation>
    </message>
    <message>
        <source>new draw</source>
        <translation>nuova estrazione</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>già presente</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows, as they will be read.</source>
        <translation>Le prime %1 di %2 righe, come verranno lette.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importa archivio estrazioni</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Result files (*.csv *.txt *.tsv)</source>
        <translation>File dei risultati (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Combinazioni scelte</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Controlla combinazioni</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>&amp;Ordina elenco</translation>
    </message>
    <message>
        <source>Sort Asc.</source>
        <translation>Ordine cresc.</translation>
    </message>
    <message>
        <source>Sort Desc.</source>
        <translation>Ordine decresc.</translation>
    </message>
    <message>
        <source>%d entries selected.</source>
        <translation>%d combinazioni selezionate.</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Vincite per combinazione nelle ultime</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>estrazioni</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Atteso:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Effettivo</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Editor di combinazioni</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Numero di combinazioni:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fatto</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Elimina &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>Co&amp;ntrolla combinazioni</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Carica &amp;archivio</translation>
    </message>
    <message>
        <source>The list of lines is too large to load into the line editor.
Do you want to open the line editor anyway?</source>
        <translation>L&apos;elenco di combinazioni è troppo grande per l&apos;editor.
Vuoi aprire comunque l&apos;editor di combinazioni?</translation>
    </message>
    <message>
        <source>Entry %s
is already included in the list.</source>
        <translation>La combinazione %s
è già inclusa nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Do you want to remove all the lines?</source>
        <translation>Vuoi rimuovere tutte le combinazioni?</translation>
    </message>
    <message>
        <source>Lottery Entry</source>
        <translation>Combinazione della lotteria</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Combinazione:</translation>
    </message>
    <message>
        <source>Select Line Format</source>
        <translation>Scegli il formato delle combinazioni</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Separati da &amp;virgole</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Separati da &amp;trattini</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Separati da &amp;spazi</translation>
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
        <translation>Salva gruppo di combinazioni</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Titolo del gruppo di combinazioni:</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Nuovo gruppo di combinazioni</translation>
    </message>
    <message>
        <source>Select Line Set</source>
        <translation>Scegli gruppo di combinazioni</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Stampa combinazioni</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Vuoi stampare le combinazioni in formato testo,
o direttamente sulle schedine?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Schedina</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Formato &amp;testo</translation>
    </message>
    <message>
        <source>Printing Coupons</source>
        <translation>Stampa delle schedine</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Stampa delle combinazioni</translation>
    </message>
    <message>
        <source>Total: %d coupons.</source>
        <translation>Totale: %d schedine.</translation>
    </message>
    <message>
        <source>Total: %d pages.</source>
        <translation>Totale: %d pagine.</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Stampa:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Stampa pagine:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.</source>
        <translation>Per stampare una sola schedina inserisci il suo numero.</translation>
    </message>
    <message>
        <source>To print a range of coupons enter the start and end</source>
        <translation>Per stampare un intervallo di schedine inserisci il primo e l&apos;ultimo</translation>
    </message>
    <message>
        <source>coupon numbers, e.g. 12, 24.</source>
        <translation>numero, ad es. 12, 24.</translation>
    </message>
    <message>
        <source>To print a single page enter the page number.</source>
        <translation>Per stampare una sola pagina inserisci il suo numero.</translation>
    </message>
    <message>
        <source>To print a range of pages enter the start and end</source>
        <translation>Per stampare un intervallo di pagine inserisci la prima e l&apos;ultima</translation>
    </message>
    <message>
        <source>page numbers, e.g. 12, 24.</source>
        <translation>pagina, ad es. 12, 24.</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Stampa &amp;tutto</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Ante&amp;prima di stampa</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Imposta</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>to &apos;%s&apos; on &apos;%s&apos;.</source>
        <translation>a «%s» su «%s».</translation>
    </message>
    <message>
        <source>Printing bar chart</source>
        <translation>Stampa del grafico a barre</translation>
    </message>
    <message>
        <source>Print Preview - %s</source>
        <translation>Anteprima di stampa – %s</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <source>of %d</source>
        <translation>di %d</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Adatta alla pagina</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Show one page</source>
        <translation>Mostra una pagina</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Mostra pagine affiancate</translation>
    </message>
    <message>
        <source>Show all pages</source>
        <translation>Mostra tutte le pagine</translation>
    </message>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Imposta stampa delle schedine</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>Stampa &amp;capovolta</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Margini superiore e sinistro</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Margine x riquadro principale:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Margine y riquadro principale:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Margine x jolly:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Margine y jolly:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Margini della stampante</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Margine superiore:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Margine laterale:</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Trova i margini di stampa</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Stampa di &amp;prova</translation>
    </message>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Ricerca dei margini della stampante</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line</source>
        <translation>Scegli OK per stampare una linea verticale e una orizzontale</translation>
    </message>
    <message>
        <source>in the top left corner of a blank sheet of paper.</source>
        <translation>nell&apos;angolo in alto a sinistra di un foglio bianco.</translation>
    </message>
    <message>
        <source>The top printer margin is the distance between the</source>
        <translation>Il margine superiore della stampante è la distanza tra il</translation>
    </message>
    <message>
        <source>top of the paper and the horizontal line.</source>
        <translation>bordo superiore del foglio e la linea orizzontale.</translation>
    </message>
    <message>
        <source>The side printer margin is the distance between the</source>
        <translation>Il margine laterale della stampante è la distanza tra il</translation>
    </message>
    <message>
        <source>side of the paper and the vertical line.</source>
        <translation>bordo laterale del foglio e la linea verticale.</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Tutte le misure sono in unità di 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>Garanzia &amp;ridotta</translation>
    </message>
    <message>
        <source>Line Set Statistics</source>
        <translation>Statistiche del gruppo di combinazioni</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Combinazioni vincenti</translation>
    </message>
    <message>
        <source>Winning Entries</source>
        <translation>Combinazioni vincenti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Combinazione</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Indovinati</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Vedi estrazione</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analizzatore di combinazioni</translation>
    </message>
    <message>
        <source>Analyse the properties of a line.</source>
        <translation>Analizza le proprietà di una combinazione.</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>Combinazione &amp;casuale</translation>
    </message>
    <message>
        <source>Draws read: %d</source>
        <translation>Estrazioni lette: %d</translation>
    </message>
    <message>
        <source>Update Source</source>
        <translation>Origine dei dati</translation>
    </message>
    <message>
        <source>Lottery data are downloaded from this location. It is the address of a web server (http:// or https://) or of a folder (file://) that holds the index file updates/updates.txt.</source>
        <translation>I dati delle lotterie vengono scaricati da questo indirizzo. È l&apos;indirizzo di un server web (http:// o https://) o di una cartella (file://) che contiene il file indice updates/updates.txt.</translation>
    </message>
    <message>
        <source>&amp;Bundled Source</source>
        <translation>Origine &amp;inclusa</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Procedura guidata di avvio rapido</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Tessor lists sets of winning group filters, based on an</source>
        <translation>Tessor elenca gruppi di filtri di gruppo vincenti, basati su un&apos;</translation>
    </message>
    <message>
        <source>analysis of past results.</source>
        <translation>analisi dei risultati passati.</translation>
    </message>
    <message>
        <source>These filter sets can be a useful starting point for developing</source>
        <translation>Questi gruppi di filtri possono essere un buon punto di partenza per creare</translation>
    </message>
    <message>
        <source>a set of filters. They can be accessed from the tool bar or</source>
        <translation>un insieme di filtri. Sono accessibili dalla barra degli strumenti o</translation>
    </message>
    <message>
        <source>from the Filters menu.</source>
        <translation>dal menu Filtri.</translation>
    </message>
    <message>
        <source>Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.</source>
        <translation>Un altro approccio è scegliere filtri «caldi» o «freddi».</translation>
    </message>
    <message>
        <source>These can be accessed from the Filters menu.</source>
        <translation>Sono accessibili dal menu Filtri.</translation>
    </message>
    <message>
        <source>Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Fai clic sul pulsante «Carica» per caricare alcuni filtri di gruppo.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of</source>
        <translation>Poi puoi creare altri filtri basati su gruppi di</translation>
    </message>
    <message>
        <source>numbers.</source>
        <translation>numeri.</translation>
    </message>
    <message>
        <source>One way of doing this is to select numbers by placing the</source>
        <translation>Un modo per farlo è scegliere i numeri posizionando il</translation>
    </message>
    <message>
        <source>mouse cursor over the bar corresponding to the required</source>
        <translation>puntatore del mouse sulla barra del numero</translation>
    </message>
    <message>
        <source>number and clicking the left mouse button.</source>
        <translation>desiderato e facendo clic con il tasto sinistro.</translation>
    </message>
    <message>
        <source>Or you can use of the &quot;Winning Number Set&quot; feature to</source>
        <translation>Oppure puoi usare la funzione «Gruppo di numeri vincenti»</translation>
    </message>
    <message>
        <source>generate a set of numbers for you.</source>
        <translation>per generare un gruppo di numeri.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the</source>
        <translation>Ora hai alcuni filtri di gruppo e sui numeri caricati nel</translation>
    </message>
    <message>
        <source>Line Builder.</source>
        <translation>generatore di combinazioni.</translation>
    </message>
    <message>
        <source>Go back to add more filters if you want to.</source>
        <translation>Torna indietro se vuoi aggiungere altri filtri.</translation>
    </message>
    <message>
        <source>The next step is to run the Line Builder to generate a list of</source>
        <translation>Il passo successivo è avviare il generatore per ottenere un elenco di</translation>
    </message>
    <message>
        <source>possible lottery entries based on these filters.</source>
        <translation>combinazioni possibili basate su questi filtri.</translation>
    </message>
    <message>
        <source>You may find that the Line Builder has found no lines which</source>
        <translation>Può darsi che il generatore non abbia trovato combinazioni che</translation>
    </message>
    <message>
        <source>match your filters, or it may have found a much larger number</source>
        <translation>superino i tuoi filtri, o che ne abbia trovate molte più</translation>
    </message>
    <message>
        <source>than you could possibly want.</source>
        <translation>di quante tu possa volerne.</translation>
    </message>
    <message>
        <source>The next 2 screens describe ways of dealing with these</source>
        <translation>Le 2 schermate successive descrivono come gestire questi</translation>
    </message>
    <message>
        <source>outcomes.</source>
        <translation>risultati.</translation>
    </message>
    <message>
        <source>No lines found:</source>
        <translation>Nessuna combinazione trovata:</translation>
    </message>
    <message>
        <source>     - change the build options to accept lines which fail</source>
        <translation>     - cambia le opzioni di generazione per accettare combinazioni che</translation>
    </message>
    <message>
        <source>        one or more  filters.</source>
        <translation>        non superano uno o più filtri.</translation>
    </message>
    <message>
        <source>     - go back and change your number sets.</source>
        <translation>     - torna indietro e cambia i gruppi di numeri.</translation>
    </message>
    <message>
        <source>     - go back and choose new group filters.</source>
        <translation>     - torna indietro e scegli nuovi filtri di gruppo.</translation>
    </message>
    <message>
        <source>Too many lines found:</source>
        <translation>Troppe combinazioni trovate:</translation>
    </message>
    <message>
        <source>     - select &quot;Reduce&quot; to reduce the list size - the Help file</source>
        <translation>     - scegli «Riduci» per accorciare l&apos;elenco; la guida</translation>
    </message>
    <message>
        <source>        explains the features available and how to use them.</source>
        <translation>        spiega le funzioni disponibili e come usarle.</translation>
    </message>
    <message>
        <source>     - check &quot;Build reduced list&quot; in the build options and</source>
        <translation>     - spunta «Genera un elenco ridotto» nelle opzioni</translation>
    </message>
    <message>
        <source>        rebuild the list.</source>
        <translation>        e rigenera l&apos;elenco.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you</source>
        <translation>Quando sei soddisfatto dell&apos;elenco di combinazioni, puoi</translation>
    </message>
    <message>
        <source>can test them to see how they would have performed if you</source>
        <translation>verificare come sarebbero andate se le avessi</translation>
    </message>
    <message>
        <source>had entered them in earlier draws.</source>
        <translation>giocate nelle estrazioni precedenti.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Buona fortuna!</translation>
    </message>
    <message>
        <source>Group Filters</source>
        <translation>Filtri di gruppo</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtri &amp;caldi/freddi</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Filtri vincenti</translation>
    </message>
    <message>
        <source>You can use the Winning Filters tool or Hot or Cold filters to load a set of group</source>
        <translation>Puoi usare lo strumento Filtri vincenti o i filtri caldi o freddi per caricare un gruppo di</translation>
    </message>
    <message>
        <source>filters.</source>
        <translation>filtri di gruppo.</translation>
    </message>
    <message>
        <source>The Winning Filters tool lets you select filters based on an analysis of the filters</source>
        <translation>Lo strumento Filtri vincenti ti permette di scegliere i filtri in base a un&apos;analisi dei filtri</translation>
    </message>
    <message>
        <source>which have done best in past lottery draws.</source>
        <translation>che hanno reso meglio nelle estrazioni passate.</translation>
    </message>
    <message>
        <source>Hot and cold filters are based on an analysis of how recently each filter has</source>
        <translation>I filtri caldi e freddi si basano su un&apos;analisi di quanto tempo fa ogni filtro</translation>
    </message>
    <message>
        <source>occured in a lottery draw, compared with statistical expectations.</source>
        <translation>è comparso in un&apos;estrazione, rispetto alle attese statistiche.</translation>
    </message>
    <message>
        <source>Select a winning filters set and click</source>
        <translation>Scegli un gruppo di filtri vincenti e fai clic su</translation>
    </message>
    <message>
        <source>&quot;Load Filters&quot;.</source>
        <translation>«Carica filtri».</translation>
    </message>
    <message>
        <source>To load nothing,</source>
        <translation>Per non caricare nulla,</translation>
    </message>
    <message>
        <source>click &quot;Close&quot;.</source>
        <translation>fai clic su «Chiudi».</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at</source>
        <translation>Scegli alcuni numeri con il mouse. Usa «Includi non più di .. e</translation>
    </message>
    <message>
        <source>least&quot; controls to specify how many of your selected numbers</source>
        <translation>almeno» per indicare quanti dei numeri scelti</translation>
    </message>
    <message>
        <source>to include in your entries.</source>
        <translation>devono contenere le tue combinazioni.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click</source>
        <translation>Fai clic su «Gruppo successivo» e «Gruppi vincenti». Scegli un gruppo, fai clic su</translation>
    </message>
    <message>
        <source>&quot;Load Set&quot; (the list closes). Set the &quot;Include ..</source>
        <translation>«Carica gruppo» (l&apos;elenco si chiude). Imposta «Includi non più di ..</translation>
    </message>
    <message>
        <source>at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>e almeno» su 6 - 2 e fai clic su «OK».</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Choose the language of the menus and dialogs (from the next start)</source>
        <translation>Scegli la lingua di menu e finestre di dialogo (dal prossimo avvio)</translation>
    </message>
    <message>
        <source>The language changes the next time Tessor starts.</source>
        <translation>La lingua cambierà al prossimo avvio di Tessor.</translation>
    </message>
    <message>
        <source>The help pages are written in English only. The names of menus and buttons they mention are
the English ones; the program shows them in your language.</source>
        <translation>Le pagine della guida sono solo in inglese. I menu e i pulsanti che citano hanno
il nome inglese; il programma li mostra nella tua lingua.</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Carica
filtri
di gruppo</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Carica
filtri
sui numeri</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Genera
combinazioni
della lotteria</translation>
    </message>
    <message>
        <source>Line
Builder
options</source>
        <translation>Opzioni
del generatore
di combinazioni</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Riduci
combinazioni
della lotteria</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Controlla
combinazioni
</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file will be deleted and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>I dati del file della lotteria %s sono danneggiati.
Il file verrà eliminato; una copia nuova si può
ottenere scegliendo
&apos;Update Results&apos;, &apos;All Lotteries&apos;
nel menu File.</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <translation>Impossibile aprire il file %s per salvare i dati della lotteria.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <translation>Il file archivio è danneggiato.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: errore di file: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Un errore sconosciuto ha impedito il completamento
di un&apos;operazione sul file %s.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <translation>Un errore sconosciuto ha impedito il completamento
di un&apos;operazione su un file.</translation>
    </message>
    <message>
        <source>The file %s is being changed by another program.
Select Retry to try again or Cancel to leave it as it is.</source>
        <translation>Il file %s è in corso di modifica da parte di un altro programma.
Scegli Riprova per ritentare o Annulla per lasciarlo com&apos;è.</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Jackpot riportato</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <translation>Ultima estrazione</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <translation>Ultime %3d estrazioni</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <translation>Tutte le %d estrazioni</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <translation>%d palline, %d numeri</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <translation>%d palline + 1 jolly, %d numeri</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <translation>%d palline + 2 jolly, %d numeri</translation>
    </message>
    <message>
        <source>only</source>
        <translation>solo</translation>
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
        <translation>I filtri vincenti di questa lotteria saranno calcolati
sulle ultime %d estrazioni. Questo calcolo può richiedere
molto tempo.

Vuoi riportare la base di questo calcolo
alle ultime 50 estrazioni?</translation>
    </message>
    <message>
        <source>Missing Lottery History</source>
        <translation>Archivio della lotteria mancante</translation>
    </message>
    <message>
        <source>The history data for this lottery is missing. It can be downloaded</source>
        <translation>L&apos;archivio di questa lotteria manca. Può essere scaricato</translation>
    </message>
    <message>
        <source>&amp;Download History Data Now</source>
        <translation>&amp;Scarica l&apos;archivio ora</translation>
    </message>
    <message>
        <source>Download &amp;Later</source>
        <translation>Scarica &amp;più tardi</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not the name of a file in the working folder.</source>
        <translation>«%s» non è il nome di un file della cartella di lavoro.</translation>
    </message>
    <message>
        <source>The lottery file %s names itself as its history file.</source>
        <translation>Il file della lotteria %s indica se stesso come file archivio.</translation>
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
        <translation>d è il numero dell&apos;estrazione del giorno,
</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>I dati della lotteria si possono importare da un file di testo nel formato seguente:

%s%s n1 n2 n3 n4 n5 n6

dove %s è la data dell&apos;estrazione,
%se n1, n2... sono i numeri estratti.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>I dati della lotteria si possono importare da un file di testo nel formato seguente:

%s%s n1 n2 n3 n4 n5

dove %s è la data dell&apos;estrazione,
%se n1, n2... sono i numeri estratti.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn,
and Bn is the bonus number.</source>
        <translation>I dati della lotteria si possono importare da un file di testo nel formato seguente:

%s%s n1 n2 n3 n4 n5 n6 Bn

dove %s è la data dell&apos;estrazione,
%sn1, n2... sono i numeri estratti
e Bn è il numero jolly.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn is the bonus number.</source>
        <translation>I dati della lotteria si possono importare da un file di testo nel formato seguente:

%s%s n1 n2 n3 n4 n5 Bn

dove %s è la data dell&apos;estrazione,
%sn1, n2... sono i numeri estratti
e Bn è il numero jolly.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn1 and Bn2 are the bonus numbers.</source>
        <translation>I dati della lotteria si possono importare da un file di testo nel formato seguente:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

dove %s è la data dell&apos;estrazione,
%sn1, n2... sono i numeri estratti
e Bn1 e Bn2 sono i numeri jolly.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 B1 B2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and B1 and B2 are the bonus numbers.</source>
        <translation>I dati della lotteria si possono importare da un file di testo nel formato seguente:

%s%s n1 n2 n3 n4 n5 B1 B2

dove %s è la data dell&apos;estrazione,
%sn1, n2... sono i numeri estratti
e B1 e B2 sono i numeri jolly.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <translation>Importa da file di testo</translation>
    </message>
    <message>
        <source>Text files (*.txt) |*.txt||</source>
        <translation>Text files (*.txt) |*.txt||</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <translation>Non puoi inserire un risultato per una data futura.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La riga:

%s
ha una data non valida e verrà ignorata.
Scegli OK per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La riga:

%s
contiene numeri non validi e verrà ignorata.
Scegli OK per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La riga:

%s
contiene importi di vincita non validi e verrà ignorata.
Scegli OK per continuare o Annulla per interrompere l&apos;importazione.</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <translation>Il file %s contiene due voci per

%s

Correggi questo errore e riprova.</translation>
    </message>
    <message>
        <source>Duplicate Date</source>
        <translation>Data duplicata</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <translation>Esiste già una voce per %s.</translation>
    </message>
    <message>
        <source>&amp;Accept the new entry</source>
        <translation>&amp;Accetta la nuova voce</translation>
    </message>
    <message>
        <source>Accept all &amp;duplicate entries</source>
        <translation>Accetta tutte le voci &amp;duplicate</translation>
    </message>
    <message>
        <source>&amp;Reject all duplicate entrties</source>
        <translation>&amp;Scarta tutte le voci duplicate</translation>
    </message>
    <message>
        <source>&amp;Cancel history import</source>
        <translation>A&amp;nnulla l&apos;importazione dell&apos;archivio</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <translation>Dati importati per %d estrazioni della lotteria.</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <translation>Eliminare la voce del %s?</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <translation>L&apos;anno deve essere inserito con 4 cifre.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <translation>Impossibile salvare risultati anteriori al 1° gennaio 1960.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <translation>Inserisci una data valida nel formato scelto.</translation>
    </message>
    <message>
        <source>Please enter values below 100,000,000.</source>
        <translation>Inserisci valori inferiori a 100,000,000.</translation>
    </message>
    <message>
        <source>There is no entry for %s.</source>
        <translation>Non c&apos;è alcuna voce per %s.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <translation>Inserisci il nome della lotteria.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <translation>Questo nome di lotteria è già in uso.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <translation>Inserisci il nome del file della lotteria.</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <translation>Hai indicato che la lotteria usa numeri jolly,
ma non hai scelto alcuna combinazione vincente
con il jolly.
</translation>
    </message>
    <message>
        <source>A coordinate is missing for number %d.</source>
        <translation>Manca una coordinata per il numero %d.</translation>
    </message>
    <message>
        <source>Invalid value for boards per coupon (%d).</source>
        <translation>Valore non valido per i riquadri per schedina (%d).</translation>
    </message>
    <message>
        <source>Data for Block y is missing.</source>
        <translation>Manca il valore y del blocco.</translation>
    </message>
    <message>
        <source>Data for TopLeftMargins.y is missing.</source>
        <translation>Manca il valore y dei margini superiore e sinistro.</translation>
    </message>
    <message>
        <source>Data for CouponDimensions.y is missing.</source>
        <translation>Manca il valore y delle dimensioni della schedina.</translation>
    </message>
    <message>
        <source>Data for CouponNumber.y is missing.</source>
        <translation>Manca il valore y del numero della schedina.</translation>
    </message>
    <message>
        <source>A lottery file %s already exists.</source>
        <translation>Esiste già un file della lotteria %s.</translation>
    </message>
    <message>
        <source>The name of the lottery file can have at most 8 characters.</source>
        <translation>Il nome del file della lotteria può avere al massimo 8 caratteri.</translation>
    </message>
    <message>
        <source>%d of the draws held for this lottery do not fit these settings.
The settings have not been changed.</source>
        <translation>%d delle estrazioni di questa lotteria non sono compatibili con queste impostazioni.
Le impostazioni non sono state modificate.</translation>
    </message>
    <message>
        <source>You cannot copy a file to itself.</source>
        <translation>Non puoi copiare un file su se stesso.</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <translation>Conferma la sostituzione del file</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <translation>Sostituire il file:</translation>
    </message>
    <message>
        <source>With file:</source>
        <translation>Con il file:</translation>
    </message>
    <message>
        <source>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</source>
        <translation>%ld byte  %02d/%02d/%04d  %02d:%02d:%02d</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <translation>Il file %s è stato copiato in %s.</translation>
    </message>
    <message>
        <source>File %s has been copied to the Tessor working directory.</source>
        <translation>Il file %s è stato copiato nella cartella di lavoro di Tessor.</translation>
    </message>
    <message>
        <source>File %s belongs to the lottery in use and cannot be replaced now.
Open another lottery first.</source>
        <translation>Il file %s appartiene alla lotteria in uso e ora non può essere sostituito.
Apri prima un&apos;altra lotteria.</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file has been renamed %s and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>I dati del file della lotteria %s sono danneggiati.
Il file è stato rinominato %s; una copia nuova si può
ottenere scegliendo
&apos;Update Results&apos;, &apos;All Lotteries&apos;
nel menu File.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery that this program cannot use.
The file has been left as it is.</source>
        <translation>Il file della lotteria %s descrive una lotteria che questo programma non può usare.
Il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>Draws added: %d</source>
        <translation>Estrazioni aggiunte: %d</translation>
    </message>
    <message>
        <source>Already held (left as they are): %d</source>
        <translation>Già presenti (lasciate come sono): %d</translation>
    </message>
    <message>
        <source>Rows skipped: %d</source>
        <translation>Righe saltate: %d</translation>
    </message>
    <message>
        <source>    row %d: %s</source>
        <translation>    riga %d: %s</translation>
    </message>
    <message>
        <source>    [%d more]</source>
        <translation>    [altre %d]</translation>
    </message>
    <message>
        <source>Nothing was imported; the history is unchanged.</source>
        <translation>Non è stato importato nulla; l&apos;archivio è invariato.</translation>
    </message>
    <message>
        <source>The history could not be saved; it is unchanged.</source>
        <translation>Non è stato possibile salvare l&apos;archivio; è invariato.</translation>
    </message>
    <message>
        <source>bad date</source>
        <translation>data non valida</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>numero fuori intervallo</translation>
    </message>
    <message>
        <source>repeated number</source>
        <translation>numero ripetuto</translation>
    </message>
    <message>
        <source>too few numbers</source>
        <translation>troppo pochi numeri</translation>
    </message>
    <message>
        <source>duplicate date</source>
        <translation>data duplicata</translation>
    </message>
    <message>
        <source>bad prize amount</source>
        <translation>importo di vincita non valido</translation>
    </message>
    <message>
        <source>The file holds no rows to read.</source>
        <translation>Il file non contiene righe da leggere.</translation>
    </message>
    <message>
        <source>No column of the file holds draw dates.</source>
        <translation>Nessuna colonna del file contiene date di estrazione.</translation>
    </message>
    <message>
        <source>The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.</source>
        <translation>Le date si possono leggere come DD/MM/YYYY o come MM/DD/YYYY: scegli la forma della data.</translation>
    </message>
    <message>
        <source>The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.</source>
        <translation>Il file ha troppo poche colonne di numeri: questa lotteria estrae %d numeri e %d jolly.</translation>
    </message>
    <message>
        <source>No row of the file could be read as a draw.</source>
        <translation>Nessuna riga del file è stata letta come un&apos;estrazione.</translation>
    </message>
    <message>
        <source>Inner/Outer data is not available for this lottery.
This filter can only be used when data on the
coupon layout has been entered.</source>
        <translation>I dati interno/esterno non sono disponibili per questa lotteria.
Questo filtro si può usare solo dopo aver inserito
i dati della disposizione della schedina.</translation>
    </message>
    <message>
        <source>Data on previous draws is not available.</source>
        <translation>I dati delle estrazioni precedenti non sono disponibili.</translation>
    </message>
    <message>
        <source>A Bankers filter could not be added
as a Bankers filter already exists.</source>
        <translation>Non è stato possibile aggiungere un filtro di numeri fissi
perché ne esiste già uno.</translation>
    </message>
    <message>
        <source>A Bonus Balls filter could not be added
as a Bonus Balls filter already exists.</source>
        <translation>Non è stato possibile aggiungere un filtro dei numeri jolly
perché ne esiste già uno.</translation>
    </message>
    <message>
        <source>You must select at least 2 bonus balls.</source>
        <translation>Devi scegliere almeno 2 numeri jolly.</translation>
    </message>
    <message>
        <source>Number Pair filters are limited to a maximum of 3. In consequence,
%d Number Pair filters(s) could not be added.</source>
        <translation>I filtri di coppie di numeri sono limitati a 3. Di conseguenza,
non è stato possibile aggiungere %d filtri di coppie.</translation>
    </message>
    <message>
        <source>Number Triad filters are limited to a maximum of 3. In consequence,
%d Number Triad filter(s) could not be added.</source>
        <translation>I filtri di terzine di numeri sono limitati a 3. Di conseguenza,
non è stato possibile aggiungere %d filtri di terzine.</translation>
    </message>
    <message>
        <source>This number pair has already been selected.</source>
        <translation>Questa coppia di numeri è già stata scelta.</translation>
    </message>
    <message>
        <source>This number triad has already been selected.</source>
        <translation>Questa terzina di numeri è già stata scelta.</translation>
    </message>
    <message>
        <source>One or more &quot;%s&quot; user filters are currently in use.
These must be removed before you can edit this filter.</source>
        <translation>Uno o più filtri utente «%s» sono in uso.
Devono essere rimossi prima di poter modificare questo filtro.</translation>
    </message>
    <message>
        <source>A &quot;%s&quot; user filter cannot be loaded
because no filter of this type is currently defined.</source>
        <translation>Non è possibile caricare un filtro utente «%s»
perché al momento non è definito alcun filtro di questo tipo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this filter?</source>
        <translation>Vuoi davvero eliminare questo filtro?</translation>
    </message>
    <message>
        <source>User defined - %s</source>
        <translation>Definito dall&apos;utente - %s</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Dispari - Pari</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Bassi - Alti</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Esterno - Interno</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivi</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Ampiezza della combinazione</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Somma della combinazione</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Ultima cifra</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Somma delle cifre</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Con l&apos;ultima estrazione</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <translation>1° al 2°</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2° al 3°</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3° al 4°</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4° al 5°</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5° al 6°</translation>
    </message>
    <message>
        <source>Bankers</source>
        <translation>Numeri fissi</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Gruppi di numeri</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Coppie di numeri</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Terzine di numeri</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Numeri jolly</translation>
    </message>
    <message>
        <source>This title has already been used.</source>
        <translation>Questo titolo è già stato usato.</translation>
    </message>
    <message>
        <source>A filter set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Il titolo di un gruppo di filtri non può contenere «]» né caratteri di controllo.</translation>
    </message>
    <message>
        <source>This filter file contains no usable filter sets. This may
be because it contains filter sets designed for use by
lotteries in which the number of balls drawn is different
from the current lottery.</source>
        <translation>Questo file di filtri non contiene gruppi utilizzabili. Forse
contiene gruppi di filtri pensati per
lotterie che estraggono un numero di palline diverso
da quello della lotteria corrente.</translation>
    </message>
    <message>
        <source>Filter set &quot;%s&quot; in file &quot;%s&quot;
is not valid for the current lottery.</source>
        <translation>Il gruppo di filtri «%s» nel file «%s»
non è valido per la lotteria corrente.</translation>
    </message>
    <message>
        <source>You already have some filters loaded. Do you want
to replace these filters or add to them?</source>
        <translation>Hai già dei filtri caricati. Vuoi
sostituirli o aggiungerne altri?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>This filter set contains %d Inner/Outer filter(s) which cannot
be loaded because Inner/Outer data is not available for
this lottery..</source>
        <translation>Questo gruppo contiene %d filtri interno/esterno che non
possono essere caricati perché i dati interno/esterno non sono
disponibili per questa lotteria.</translation>
    </message>
    <message>
        <source>Delete filter set:  &quot;%s&quot;?</source>
        <translation>Eliminare il gruppo di filtri:  «%s»?</translation>
    </message>
    <message>
        <source>This file name is already in use.
Please choose a new name.</source>
        <translation>Questo nome di file è già in uso.
Scegli un nuovo nome.</translation>
    </message>
    <message>
        <source>Invalid file name.
Please enter a new name.</source>
        <translation>Nome di file non valido.
Inserisci un nuovo nome.</translation>
    </message>
    <message>
        <source>Line set &quot;%s&quot; is corrupt (line %d).</source>
        <translation>Il gruppo di combinazioni «%s» è danneggiato (riga %d).</translation>
    </message>
    <message>
        <source>An out of sequence line has been detected: %s</source>
        <translation>È stata rilevata una combinazione fuori ordine: %s</translation>
    </message>
    <message>
        <source>Delete line set:  &quot;%s&quot;?</source>
        <translation>Eliminare il gruppo di combinazioni:  «%s»?</translation>
    </message>
    <message>
        <source>You already have some lines loaded. Do you want
to replace these lines or add to them?</source>
        <translation>Hai già delle combinazioni caricate. Vuoi
sostituirle o aggiungerne altre?</translation>
    </message>
    <message>
        <source>A line set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Il titolo di un gruppo di combinazioni non può contenere «]» né caratteri di controllo.</translation>
    </message>
    <message>
        <source>These lines carry no bonus numbers, which every line of this lottery needs.
Choose the bonus balls with the Bonus Balls filter and build the lines again.
Nothing was saved.</source>
        <translation>Queste combinazioni non hanno numeri jolly, che ogni combinazione di questa lotteria richiede.
Scegli i numeri jolly con il filtro dei numeri jolly e genera di nuovo le combinazioni.
Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>The line %s is not a line of this lottery and cannot be saved.
Nothing was saved.</source>
        <translation>La combinazione %s non è una combinazione di questa lotteria e non può essere salvata.
Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Building Reduced List</source>
        <translation>Generazione dell&apos;elenco ridotto</translation>
    </message>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Obiettivo: almeno 1 combinazione con %d numeri indovinati.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Obiettivo: almeno %d combinazioni con %d numeri indovinati.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Ottimizzazione per: massime vincite</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Ottimizzazione per: minimo di combinazioni</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Dimensione dell&apos;elenco ridotto:</translation>
    </message>
    <message>
        <source>List Reduction Results</source>
        <translation>Risultati della riduzione</translation>
    </message>
    <message>
        <source>Lines in full list:</source>
        <translation>Combinazioni nell&apos;elenco completo:</translation>
    </message>
    <message>
        <source>Lines in reduced list:</source>
        <translation>Combinazioni nell&apos;elenco ridotto:</translation>
    </message>
    <message>
        <source>Reduction ratio:</source>
        <translation>Rapporto di riduzione:</translation>
    </message>
    <message>
        <source>Line Statistics Results</source>
        <translation>Risultati delle statistiche delle combinazioni</translation>
    </message>
    <message>
        <source>Lines in filter set:</source>
        <translation>Combinazioni del gruppo di filtri:</translation>
    </message>
    <message>
        <source>Test lines:</source>
        <translation>Combinazioni di prova:</translation>
    </message>
    <message>
        <source>Test lines/filter lines:</source>
        <translation>Combinazioni di prova/filtrate:</translation>
    </message>
    <message>
        <source>and also %s entries having</source>
        <translation>e inoltre %s combinazioni con</translation>
    </message>
    <message>
        <source>of lines give %s entry having</source>
        <translation>delle combinazioni danno %s combinazione con</translation>
    </message>
    <message>
        <source>of lines give %s entries having</source>
        <translation>delle combinazioni danno %s combinazioni con</translation>
    </message>
    <message>
        <source>No entries found with</source>
        <translation>Nessuna combinazione trovata con</translation>
    </message>
    <message>
        <source>%d correct.</source>
        <translation>%d numeri indovinati.</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %d entry with %d correct</source>
        <translation>Vincita minima garantita: %d combinazione con %d numeri indovinati</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %ld entries with %d correct</source>
        <translation>Vincita minima garantita: %ld combinazioni con %d numeri indovinati</translation>
    </message>
    <message>
        <source>This list cannot be reduced.</source>
        <translation>Questo elenco non può essere ridotto.</translation>
    </message>
    <message>
        <source>%s (reduced)</source>
        <translation>%s (ridotto)</translation>
    </message>
    <message>
        <source>The current set of lines is not a reduced list, so there is</source>
        <translation>Il gruppo di combinazioni attuale non è un elenco ridotto, quindi non c&apos;è</translation>
    </message>
    <message>
        <source>no full list against which to check its performance.</source>
        <translation>un elenco completo con cui verificarne il rendimento.</translation>
    </message>
    <message>
        <source>Instead, the lines will be assessed as if they were a</source>
        <translation>Le combinazioni verranno invece valutate come se fossero un</translation>
    </message>
    <message>
        <source>reduced list of the full 14 million possible lottery entries.</source>
        <translation>elenco ridotto di tutti i 14 milioni di combinazioni possibili.</translation>
    </message>
    <message>
        <source>reduced list based on the currently loaded filters.</source>
        <translation>elenco ridotto basato sui filtri caricati ora.</translation>
    </message>
    <message>
        <source>Carrying out this check may take a long time. Are you</source>
        <translation>Questo controllo può richiedere molto tempo. Sei</translation>
    </message>
    <message>
        <source>sure that you want to continue?</source>
        <translation>sicuro di voler continuare?</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Controllo dell&apos;estrazione %d per combinazioni vincenti....</translation>
    </message>
    <message>
        <source>Sorry, no winning lines found!</source>
        <translation>Spiacenti, nessuna combinazione vincente trovata!</translation>
    </message>
    <message>
        <source>       - There are too many winning lines to display at this level -</source>
        <translation>       - Troppe combinazioni vincenti da mostrare a questo livello -</translation>
    </message>
    <message>
        <source> + %d Jackpots!</source>
        <translation> + %d jackpot!</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Combinazioni vincenti:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Combinazioni controllate:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Estrazioni controllate:</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Vincite nelle</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>%d+ correct</source>
        <translation>%d+ indovinati</translation>
    </message>
    <message>
        <source>%d correct</source>
        <translation>%d indovinati</translation>
    </message>
    <message>
        <source> with bonus</source>
        <translation> con jolly</translation>
    </message>
    <message>
        <source>The list of lines is too large to display.

Do you want to check for winning lines anyway?</source>
        <translation>L&apos;elenco di combinazioni è troppo grande per essere mostrato.

Vuoi cercare comunque le combinazioni vincenti?</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; not found on the server.</source>
        <translation>File «%s» non trovato sul server.</translation>
    </message>
    <message>
        <source>Could not open file &quot;%s&quot; on the server.&lt;%ld&gt;

Try again?</source>
        <translation>Impossibile aprire il file «%s» sul server.&lt;%ld&gt;

Riprovare?</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Connessione Internet</translation>
    </message>
    <message>
        <source>An attempt by Tessor to connect to the Internet has failed.
The connection is needed to update operating files.</source>
        <translation>Il tentativo di Tessor di connettersi a Internet non è riuscito.
La connessione serve per aggiornare i file di lavoro.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Lottery &quot;%s&quot; is not supported.</source>
        <translation>La lotteria «%s» non è supportata.</translation>
    </message>
    <message>
        <source>Updating History Data</source>
        <translation>Aggiornamento dell&apos;archivio</translation>
    </message>
    <message>
        <source>Reading history data for lottery:</source>
        <translation>Lettura dell&apos;archivio della lotteria:</translation>
    </message>
    <message>
        <source>Updating Lottery Data</source>
        <translation>Aggiornamento dei dati della lotteria</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Lettura dei dati della lotteria:</translation>
    </message>
    <message>
        <source>Missing Lottery Data</source>
        <translation>Dati della lotteria mancanti</translation>
    </message>
    <message>
        <source>The program has been unable to update results for your
current lottery. You can either continue to use existing
data, try later, or open another lottery.</source>
        <translation>Il programma non è riuscito ad aggiornare i risultati della
lotteria corrente. Puoi continuare con i dati esistenti,
riprovare più tardi o aprire un&apos;altra lotteria.</translation>
    </message>
    <message>
        <source>Open Another Lottery</source>
        <translation>Apri un&apos;altra lotteria</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Sorry, no new lotteries available.</source>
        <translation>Spiacenti, nessuna nuova lotteria disponibile.</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotteria</translation>
    </message>
    <message>
        <source>Draws added</source>
        <translation>Estrazioni aggiunte</translation>
    </message>
    <message>
        <source>new draws have been added to your history files.</source>
        <translation>nuove estrazioni sono state aggiunte ai tuoi file archivio.</translation>
    </message>
    <message>
        <source>Please compare these results with the official results of the lottery
before you throw away any coupons.</source>
        <translation>Confronta questi risultati con quelli ufficiali della lotteria
prima di buttare via le schedine.</translation>
    </message>
    <message>
        <source>No update source is set, so there is nothing to download from.

Choose one with File &gt; Download Lottery Data &gt; Update Source...: the bundled demo source, or the address of a web server that holds updates/updates.txt.</source>
        <translation>Non è impostata alcuna origine degli aggiornamenti, quindi non c&apos;è nulla da scaricare.

Scegline una con File &gt; Download Lottery Data &gt; Update Source...: l&apos;origine dimostrativa inclusa o l&apos;indirizzo di un server web che contiene updates/updates.txt.</translation>
    </message>
    <message>
        <source>Could not reach the update source at &quot;%s&quot;:
%s</source>
        <translation>Impossibile raggiungere l&apos;origine degli aggiornamenti «%s»:
%s</translation>
    </message>
    <message>
        <source>Check the address (File &gt; Download Lottery Data &gt; Update Source...) and that its server is running, then try again.</source>
        <translation>Controlla l&apos;indirizzo (File &gt; Download Lottery Data &gt; Update Source...) e che il suo server sia attivo, poi riprova.</translation>
    </message>
    <message>
        <source>The %d draws held for &quot;%s&quot; are kept; none were added.</source>
        <translation>Le %d estrazioni presenti per «%s» vengono conservate; non ne è stata aggiunta nessuna.</translation>
    </message>
    <message>
        <source>The update source does not offer &quot;%s&quot;.</source>
        <translation>L&apos;origine degli aggiornamenti non offre «%s».</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not offered by the update source, so its results are kept by hand.

Add new draws with View &gt; History, or read a results file with File &gt; File Transfers &gt; Import History Data.</source>
        <translation>«%s» non è offerta dall&apos;origine degli aggiornamenti, quindi i suoi risultati si tengono a mano.

Aggiungi nuove estrazioni con View &gt; History o leggi un file di risultati con File &gt; File Transfers &gt; Import History Data.</translation>
    </message>
    <message>
        <source>None of the lotteries held here is offered by the update source, so there is nothing to update.

Lotteries you keep by hand get their results from View &gt; History or File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries fetches those the source offers.</source>
        <translation>Nessuna delle lotterie presenti è offerta dall&apos;origine degli aggiornamenti, quindi non c&apos;è nulla da aggiornare.

Le lotterie tenute a mano ricevono i risultati da View &gt; History o File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries scarica quelle offerte dall&apos;origine.</translation>
    </message>
    <message>
        <source>These histories could not be fetched:</source>
        <translation>Non è stato possibile scaricare questi archivi:</translation>
    </message>
    <message>
        <source>The update index offers &quot;%s&quot;, which is not a plain lottery file name. It has been skipped.</source>
        <translation>L&apos;indice degli aggiornamenti offre «%s», che non è un semplice nome di file di lotteria. È stato saltato.</translation>
    </message>
    <message>
        <source>The update index gives &quot;%s&quot; as a location of lottery data, which is not allowed. The update has been stopped.</source>
        <translation>L&apos;indice degli aggiornamenti indica «%s» come posizione dei dati della lotteria, il che non è consentito. L&apos;aggiornamento è stato interrotto.</translation>
    </message>
    <message>
        <source>The lottery file &quot;%s&quot; on the server is not a valid lottery file. It has not been saved.</source>
        <translation>Il file della lotteria «%s» sul server non è un file di lotteria valido. Non è stato salvato.</translation>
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
        <translation>Statistiche dei gruppi</translation>
    </message>
    <message>
        <source>Winning Number Statistics</source>
        <translation>Statistiche dei numeri vincenti</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Statistiche delle estrazioni</translation>
    </message>
    <message>
        <source>Winning Number Pair Statistics</source>
        <translation>Statistiche delle coppie vincenti</translation>
    </message>
    <message>
        <source>Winning Number Triads Statistics</source>
        <translation>Statistiche delle terzine vincenti</translation>
    </message>
    <message>
        <source>Selected Lines</source>
        <translation>Combinazioni scelte</translation>
    </message>
    <message>
        <source>Lotto coupon</source>
        <translation>Schedina del lotto</translation>
    </message>
    <message>
        <source>Winning Number Pairs</source>
        <translation>Coppie vincenti</translation>
    </message>
    <message>
        <source>Winning Number Triads</source>
        <translation>Terzine vincenti</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Pagina %d</translation>
    </message>
    <message>
        <source> continued...</source>
        <translation> (continua)...</translation>
    </message>
    <message>
        <source>Tessor Filters : %s</source>
        <translation>Filtri di Tessor : %s</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallina</translation>
    </message>
    <message>
        <source>Total filters: %d</source>
        <translation>Filtri totali: %d</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lato</translation>
    </message>
    <message>
        <source>Coupon  %d</source>
        <translation>Schedina  %d</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; is designed to be printed
on paper size A4 in portrait orientation.</source>
        <translation>Il documento «%s» è pensato per la stampa
su carta A4 con orientamento verticale.</translation>
    </message>
    <message>
        <source>Could not set printer abort procedure.</source>
        <translation>Impossibile impostare la procedura di annullamento della stampante.</translation>
    </message>
    <message>
        <source>Please enter a number, or pair of numbers,
between 1 and %d.</source>
        <translation>Inserisci un numero, o una coppia di numeri,
tra 1 e %d.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer is too small
to accommodate this image in landscape orientation.
Please reset to portrait orientation and try again.</source>
        <translation>Il formato carta scelto per la stampante è troppo piccolo
per questa immagine con orientamento orizzontale.
Torna all&apos;orientamento verticale e riprova.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer
is too small to accommodate this image.</source>
        <translation>Il formato carta scelto per la stampante
è troppo piccolo per questa immagine.</translation>
    </message>
    <message>
        <source>The coupon must have between 1 and %d boards.</source>
        <translation>La schedina deve avere tra 1 e %d riquadri.</translation>
    </message>
    <message>
        <source>Boards across must be between 1 and the number of boards.</source>
        <translation>I riquadri in orizzontale devono essere tra 1 e il numero di riquadri.</translation>
    </message>
    <message>
        <source>%d columns by %d rows hold only %d numbers; each board needs %d.</source>
        <translation>%d colonne per %d righe contengono solo %d numeri; ogni riquadro ne richiede %d.</translation>
    </message>
    <message>
        <source>Each distance must be between 0 and %d.</source>
        <translation>Ogni distanza deve essere tra 0 e %d.</translation>
    </message>
    <message>
        <source>This lottery has no coupon layout yet: the positions of its boards and numbers
on the paper coupon are missing. Enter them in &quot;Coupon Layout&quot;, then print again.</source>
        <translation>Questa lotteria non ha ancora una disposizione della schedina: mancano le posizioni dei riquadri e dei numeri
sulla schedina cartacea. Inseriscile in «Schedina», poi stampa di nuovo.</translation>
    </message>
    <message>
        <source>%d Horizontal</source>
        <translation>%d orizzontale</translation>
    </message>
    <message>
        <source>%d Vertical</source>
        <translation>%d verticale</translation>
    </message>
    <message>
        <source>%d Diagonal A</source>
        <translation>%d diagonale A</translation>
    </message>
    <message>
        <source>%d Diagonal B</source>
        <translation>%d diagonale B</translation>
    </message>
    <message>
        <source>Decades</source>
        <translation>Decine</translation>
    </message>
    <message>
        <source>Dozens</source>
        <translation>Dozzine</translation>
    </message>
    <message>
        <source>&amp;Time allowed for each file:</source>
        <translation>&amp;Tempo consentito per file:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>The server did not send &quot;%s&quot; within %d seconds. Try again later.</source>
        <translation>Il server non ha inviato «%s» entro %d secondi. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The server sent the request for &quot;%s&quot; on to &quot;%s&quot;, another server. It was not followed.</source>
        <translation>Il server ha inoltrato la richiesta di «%s» a «%s», un altro server. L’inoltro non è stato seguito.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an http, https or file location.</source>
        <translation>«%s» non è un indirizzo http, https o di file.</translation>
    </message>
    <message>
        <source>The lottery file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Il file della lotteria %s è stato scritto da una versione più recente di questo programma e non può essere letto da questa.
Il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,
which this version of the program cannot play yet.
The file has been left as it is.</source>
        <translation>Il file della lotteria %s descrive una lotteria di %d numeri su %d con %d numeri jolly,
che questa versione del programma non può ancora giocare.
Il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The history file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Il file archivio %s è stato scritto da una versione più recente di questo programma e non può essere letto da questa.
Il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>The history file %s is not in the form this lottery&apos;s history is kept in.
The file has been left as it is.</source>
        <translation>Il file archivio %s non ha la forma in cui è conservato l’archivio di questa lotteria.
Il file è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program and is left as it is</source>
        <translation>è stato scritto da una versione più recente di questo programma e viene lasciato com&apos;è</translation>
    </message>
    <message>
        <source>it does not begin with the version line of its form and is left as it is</source>
        <translation>non inizia con la riga di versione della sua forma e viene lasciato com&apos;è</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Uninstall Tessor</source>
        <translation>Disinstalla Tessor</translation>
    </message>
    <message>
        <source>Choose OK to remove Tessor from this computer</source>
        <translation>Scegli OK per rimuovere Tessor da questo computer</translation>
    </message>
    <message>
        <source>or choose exit to cancel Uninstall.</source>
        <translation>oppure Esci per annullare la disinstallazione.</translation>
    </message>
    <message>
        <source>Once OK is selected there will be no</source>
        <translation>Una volta scelto OK non ci sarà più</translation>
    </message>
    <message>
        <source>further opportunity to stop the process</source>
        <translation>alcuna possibilità di fermare la</translation>
    </message>
    <message>
        <source>of uninstalling Tessor files. </source>
        <translation>disinstallazione dei file di Tessor. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Uninstall</source>
        <translation>Esci dalla disinstallazione</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Uninstall cannot be run from this directory.</source>
        <translation>La disinstallazione non può essere eseguita da questa cartella.</translation>
    </message>
    <message>
        <source>The uninstall program cannot be run while
Tessor is running.</source>
        <translation>Il programma di disinstallazione non può essere eseguito
mentre Tessor è in funzione.</translation>
    </message>
    <message>
        <source>Tessor Removed</source>
        <translation>Tessor rimosso</translation>
    </message>
    <message>
        <source>Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, the menu entries and desktop launcher, and the filter file type.</source>
        <translation>Tessor è stato rimosso da questo computer: il programma, la guida e le lotterie dimostrative in %s, le voci di menu e l&apos;icona sul desktop, e il tipo di file dei filtri.</translation>
    </message>
    <message>
        <source>The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; run Untessor again once the file can be deleted.</source>
        <translation>La rimozione si è fermata a %s, che non è stato possibile eliminare (%s). I file successivi sono ancora in %s; esegui di nuovo Untessor quando il file potrà essere eliminato.</translation>
    </message>
    <message>
        <source>Your data files were kept:</source>
        <translation>I tuoi file di dati sono stati conservati:</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la cartella non è vuota</translation>
    </message>
    <message>
        <source>No data files of yours were found in %s.</source>
        <translation>Nessun tuo file di dati è stato trovato in %s.</translation>
    </message>
    <message>
        <source>%d lottery file(s)</source>
        <translation>%d file di lotteria</translation>
    </message>
    <message>
        <source>%d history file(s)</source>
        <translation>%d file di archivio</translation>
    </message>
    <message>
        <source>%d filter file(s)</source>
        <translation>%d file di filtri</translation>
    </message>
    <message>
        <source>%d line-set file(s)</source>
        <translation>%d file di gruppi di combinazioni</translation>
    </message>
    <message>
        <source>%d other file(s)</source>
        <translation>%d altri file</translation>
    </message>
</context>
</TS>
