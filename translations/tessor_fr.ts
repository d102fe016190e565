<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Setup</name>
    <message>
        <source>Install Tessor</source>
        <translation>Installer Tessor</translation>
    </message>
    <message>
        <source>Licence Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Installation Directory</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Directory to install Tessor :</source>
        <translation>Dossier d&apos;installation de Tessor :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exit Install</source>
        <translation>Quitter l&apos;installation</translation>
    </message>
    <message>
        <source>Disk Space Required</source>
        <translation>Espace disque nécessaire</translation>
    </message>
    <message>
        <source>This Tessor installation requires</source>
        <translation>Cette installation de Tessor nécessite</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>of disk space.</source>
        <translation>d&apos;espace disque.</translation>
    </message>
    <message>
        <source>The available space on drive</source>
        <translation>L&apos;espace libre sur le lecteur</translation>
    </message>
    <message>
        <source>is</source>
        <translation>est de</translation>
    </message>
    <message>
        <source>Installing Files</source>
        <translation>Installation des fichiers</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>Écriture :</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Ce fichier existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>&amp;Oui pour tous</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>&amp;Non pour tous</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>No&amp;n</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>An existing copy of Tessor has been detected.
It will be updated to the latest version.</source>
        <translation>Une copie existante de Tessor a été détectée.
Elle sera mise à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Missing installation file: %s</source>
        <translation>Fichier d&apos;installation manquant : %s</translation>
    </message>
    <message>
        <source>A drive must be specified.</source>
        <translation>Un lecteur doit être indiqué.</translation>
    </message>
    <message>
        <source>Failed to create directory %s.</source>
        <translation>Impossible de créer le dossier %s.</translation>
    </message>
    <message>
        <source>Invalid drive: %s.</source>
        <translation>Lecteur non valide : %s.</translation>
    </message>
    <message>
        <source>Tessor requires %s Mb free disk space.
The space available on this drive is only %s Mb.
Do you want to exit Setup?</source>
        <translation>Tessor nécessite %s Mo d&apos;espace disque libre.
L&apos;espace disponible sur ce lecteur n&apos;est que de %s Mo.
Voulez-vous quitter l&apos;installation ?</translation>
    </message>
    <message>
        <source>The files installed so far will be deleted if
you exit before the installation is complete.</source>
        <translation>Les fichiers déjà installés seront supprimés si
vous quittez avant la fin de l&apos;installation.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s : erreur de fichier : %s</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Erreur de fichier : %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Une erreur inconnue a empêché le bon déroulement
d&apos;une opération sur le fichier %s.</translation>
    </message>
    <message>
        <source>Shortcut to %s</source>
        <translation>Raccourci vers %s</translation>
    </message>
    <message>
        <source>Uninstall %s</source>
        <translation>Désinstaller %s</translation>
    </message>
    <message>
        <source>%s Help</source>
        <translation>Aide de %s</translation>
    </message>
    <message>
        <source>Tessor Filter File</source>
        <translation>Fichier de filtres Tessor</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Tessor has been installed in %s.</source>
        <translation>Tessor a été installé dans %s.</translation>
    </message>
    <message>
        <source>Tessor in %s has been updated to this version.</source>
        <translation>Tessor dans %s a été mis à jour vers cette version.</translation>
    </message>
    <message>
        <source>the applications menu (folder &quot;%s&quot;)</source>
        <translation>le menu des applications (dossier « %s »)</translation>
    </message>
    <message>
        <source>, the Tessor launcher on the desktop</source>
        <translation>, le lanceur Tessor sur le bureau</translation>
    </message>
    <message>
        <source>Start it from %s, or with the command %s.</source>
        <translation>Lancez-le depuis %s, ou avec la commande %s.</translation>
    </message>
    <message>
        <source>Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).</source>
        <translation>Vos loteries, historiques, filtres et jeux de grilles sont conservés dans %s (dans $TESSOR_HOME s&apos;il est défini).</translation>
    </message>
    <message>
        <source>each user&apos;s ~/.local/share/Tessor</source>
        <translation>le dossier ~/.local/share/Tessor de chaque utilisateur</translation>
    </message>
    <message>
        <source>To remove Tessor, choose &quot;%s&quot; in the applications menu or run %s. Your data files are kept.</source>
        <translation>Pour supprimer Tessor, choisissez « %s » dans le menu des applications ou lancez %s. Vos fichiers de données sont conservés.</translation>
    </message>
    <message>
        <source>&amp;Start Tessor</source>
        <translation>&amp;Lancer Tessor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Tessor</name>
    <message>
        <source>Winning Numbers</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Winning Bonus Numbers</source>
        <translation>Numéros complémentaires gagnants</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numéros</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;aires</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>&amp;Paires</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Triplets</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Statistiques de la boule</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Appliquer à la boule</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Ensembles gagnants</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>Ensemble &amp;précédent</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Ensemble &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Verrouiller</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Ajouter des grilles</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Pas plus de</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>et au moins</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Ensemble &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Ensemble &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Ensemble &amp;3</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Nouvelle paire</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Nouveau &amp;triplet</translation>
    </message>
    <message>
        <source>Select up to 5 bankers</source>
        <translation>Choisissez jusqu&apos;à 5 numéros fixes</translation>
    </message>
    <message>
        <source>If no bonus ball is selected, lines are built from the full range of bonus numbers.</source>
        <translation>Si aucun numéro complémentaire n&apos;est choisi, les grilles sont construites avec tous les numéros complémentaires.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Tirages</translation>
    </message>
    <message>
        <source>&amp;Copy Sets</source>
        <translation>&amp;Copier les ensembles</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Enregistrer l&apos;&amp;image...</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Enregistrer l&apos;image du graphique</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Erreur de fichier : %s</translation>
    </message>
    <message>
        <source>Zoom is offered for the numbers charts only: choose &quot;Numbers&quot; to zoom.</source>
        <translation>Le zoom n&apos;est proposé que pour les graphiques des numéros : choisissez « Numéros ».</translation>
    </message>
    <message>
        <source>Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.</source>
        <translation>Le zoom demande que chaque barre compte au moins 2 et que les barres diffèrent : choisissez plus de tirages.</translation>
    </message>
    <message>
        <source>Spreads the bars between the lowest and the highest count.</source>
        <translation>Répartit les barres entre le plus petit et le plus grand nombre.</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Ajouter une paire de numéros</translation>
    </message>
    <message>
        <source>Add a Number Triad</source>
        <translation>Ajouter un triplet de numéros</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <translation>Veuillez saisir une valeur valable pour cette loterie.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <translation>Le même numéro ne peut pas être saisi deux fois.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Draws still to process: %d</source>
        <translation>Tirages restant à traiter : %d</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Charger l&apos;ensemble</translation>
    </message>
    <message>
        <source>Numbers
in set</source>
        <translation>Numéros
dans l&apos;ensemble</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Jackpots
couverts</translation>
    </message>
    <message>
        <source>Draw history</source>
        <translation>Historique des tirages</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Define hot filters</source>
        <translation>Définir les filtres chauds</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter</source>
        <translation>Si N tirages ont eu lieu depuis qu&apos;un filtre</translation>
    </message>
    <message>
        <source>was last drawn, then it is &apos;Hot&apos; if N is</source>
        <translation>est sorti, il est « chaud » si N</translation>
    </message>
    <message>
        <source>greater than expected by:</source>
        <translation>dépasse le nombre attendu de :</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>pour cent.</translation>
    </message>
    <message>
        <source>Accept entries which fail up to</source>
        <translation>Accepter les grilles qui échouent à</translation>
    </message>
    <message>
        <source>categories from</source>
        <translation>catégories au plus parmi</translation>
    </message>
    <message>
        <source>Filters failed</source>
        <translation>Filtres non satisfaits</translation>
    </message>
    <message>
        <source>Jackpots</source>
        <translation>Jackpots</translation>
    </message>
    <message>
        <source>Filters
in set</source>
        <translation>Filtres
dans l&apos;ensemble</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Charger les filtres</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Paramétrer...</translation>
    </message>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtres gagnants – Paramétrage</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Baser les filtres gagnants sur</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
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
        <translation>Erreur à l&apos;initialisation de Tessor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Lottery line builder</source>
        <translation>Générateur de grilles de loterie</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Version %s</translation>
    </message>
    <message>
        <source>Save changes to filter set
&apos;%s&apos; ?</source>
        <translation>Enregistrer les modifications de l&apos;ensemble de filtres
&apos;%s&apos; ?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Load lines</source>
        <translation>Charger des grilles</translation>
    </message>
    <message>
        <source>Loaded Filters</source>
        <translation>Filtres chargés</translation>
    </message>
    <message>
        <source>Save changes to line set
&apos;%s&apos; ?</source>
        <translation>Enregistrer les modifications du jeu de grilles
&apos;%s&apos; ?</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Enregistrer les modifications </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>The numbers drawn change, so the current lines no longer fit the lottery
and will be removed. Save the lines &apos;%s&apos; first?</source>
        <translation>Le nombre de numéros tirés change : les grilles actuelles ne correspondent plus à la loterie
et seront supprimées. Enregistrer d&apos;abord les grilles &apos;%s&apos; ?</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The file has been set aside as %s; the lottery opens without them.</source>
        <translation>Les filtres et grilles conservés de la dernière fois (%s) sont endommagés.
Le fichier a été mis de côté sous le nom %s ; la loterie s&apos;ouvre sans eux.</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The lottery opens without them.</source>
        <translation>Les filtres et grilles conservés de la dernière fois (%s) sont endommagés.
La loterie s&apos;ouvre sans eux.</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <translation>Le serveur ne répond plus depuis 30 secondes.
Il est peut-être occupé. Vous pouvez attendre
une réponse, ou quitter le programme maintenant et réessayer plus tard.

Choisissez Oui pour quitter maintenant.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>&amp;Transferts de fichiers</translation>
    </message>
    <message>
        <source>Download Lotte&amp;ry Data</source>
        <translation>Télé&amp;charger les données de loterie</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>&amp;Imprimer les grilles</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Imprimer les &amp;statistiques</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltres</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Grilles</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Date F&amp;ormat</source>
        <translation>F&amp;ormat de date</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>&amp;Ouvrir une loterie</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Modifier la loterie</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>No&amp;uvelle loterie</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Ou&amp;vrir un fichier de filtres</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>Nouveau fic&amp;hier de filtres</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>&amp;Exporter un fichier de travail</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importer un fichier de travail</translation>
    </message>
    <message>
        <source>&amp;Current Lottery Only</source>
        <translation>Loterie &amp;actuelle seulement</translation>
    </message>
    <message>
        <source>&amp;All Lotteries</source>
        <translation>&amp;Toutes les loteries</translation>
    </message>
    <message>
        <source>&amp;New Lotteries</source>
        <translation>&amp;Nouvelles loteries</translation>
    </message>
    <message>
        <source>Update &amp;Source...</source>
        <translation>&amp;Source des données...</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Envoyer à l&apos;im&amp;primante</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Envoyer vers un &amp;fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>Assistant de &amp;démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtres &amp;chauds et froids</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Ensembles de numéros c&amp;hauds</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>&amp;Retirer les filtres actuels</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Charger un ensemble de &amp;filtres</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>&amp;Supprimer un ensemble de filtres</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Charger un jeu de &amp;grilles</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>Supprimer un j&amp;eu de grilles</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Enregistrer les filtres actuels</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Enregistrer les grilles &amp;actuelles</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Éd&amp;iteur de grilles</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;JJ/MM/AAAA</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/JJ/AAAA</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Analyseur de grilles</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>Num&amp;éros gagnants</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Filtres &amp;gagnants</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Fenêtre des f&amp;iltres</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Statistiques des &amp;groupes</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Statistiques des &amp;tirages</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Statistiques des &amp;numéros</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>&amp;Paires de numéros</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>T&amp;riplets de numéros</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Im&amp;porter l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>E&amp;xporter l&apos;historique</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Barre d&apos;outils &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>Barre d&apos;o&amp;utils des tirages</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>&amp;Index...</translation>
    </message>
    <message>
        <source>The &amp;Filters Window</source>
        <translation>La fenêtre des &amp;filtres</translation>
    </message>
    <message>
        <source>&amp;Working Files</source>
        <translation>Fichiers de &amp;travail</translation>
    </message>
    <message>
        <source>&amp;Building Lines</source>
        <translation>&amp;Construire des grilles</translation>
    </message>
    <message>
        <source>The Line &amp;Analyser</source>
        <translation>L&apos;&amp;analyseur de grilles</translation>
    </message>
    <message>
        <source>The &amp;Line Editor</source>
        <translation>L&apos;é&amp;diteur de grilles</translation>
    </message>
    <message>
        <source>&amp;Downloading Lottery Data</source>
        <translation>Téléchar&amp;ger les données de loterie</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Visite guidée</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>À &amp;propos de Tessor...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Ouvrir une autre loterie</translation>
    </message>
    <message>
        <source>Change the settings and coupon layout of the current lottery</source>
        <translation>Modifier les réglages et la disposition du bulletin de la loterie actuelle</translation>
    </message>
    <message>
        <source>Define a new lottery</source>
        <translation>Définir une nouvelle loterie</translation>
    </message>
    <message>
        <source>Use another filter file</source>
        <translation>Utiliser un autre fichier de filtres</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Commencer un nouveau fichier de filtres</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Copier un fichier de travail vers un autre dossier</translation>
    </message>
    <message>
        <source>Copy a working file from another folder</source>
        <translation>Copier un fichier de travail depuis un autre dossier</translation>
    </message>
    <message>
        <source>Add past draws from a text file to the history</source>
        <translation>Ajouter à l&apos;historique des tirages passés lus dans un fichier texte</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Écrire les tirages passés dans un fichier texte</translation>
    </message>
    <message>
        <source>Download the latest results of the current lottery</source>
        <translation>Télécharger les derniers résultats de la loterie actuelle</translation>
    </message>
    <message>
        <source>Download the latest results of every lottery held</source>
        <translation>Télécharger les derniers résultats de chaque loterie présente</translation>
    </message>
    <message>
        <source>Download lotteries that are not held yet</source>
        <translation>Télécharger les loteries pas encore présentes</translation>
    </message>
    <message>
        <source>Choose the web server or folder lottery data are downloaded from</source>
        <translation>Choisir le serveur web ou le dossier d&apos;où les données de loterie sont téléchargées</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Imprimer les grilles actuelles</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Écrire les grilles actuelles dans un fichier texte</translation>
    </message>
    <message>
        <source>Print these statistics</source>
        <translation>Imprimer ces statistiques</translation>
    </message>
    <message>
        <source>Write these statistics to a text file</source>
        <translation>Écrire ces statistiques dans un fichier texte</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Build lines in a few steps with the quick start wizard</source>
        <translation>Construire des grilles en quelques étapes avec l&apos;assistant de démarrage rapide</translation>
    </message>
    <message>
        <source>Load the hot, cold or neutral groups as filters</source>
        <translation>Charger les groupes chauds, froids ou neutres comme filtres</translation>
    </message>
    <message>
        <source>Load number sets from the clipboard</source>
        <translation>Charger des ensembles de numéros depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Remove every filter from the filters window</source>
        <translation>Retirer tous les filtres de la fenêtre des filtres</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Charger un ensemble de filtres enregistré</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Supprimer un ensemble de filtres enregistré</translation>
    </message>
    <message>
        <source>Load a saved set of lines.</source>
        <translation>Charger un jeu de grilles enregistré.</translation>
    </message>
    <message>
        <source>Delete a previously saved set of lines.</source>
        <translation>Supprimer un jeu de grilles enregistré auparavant.</translation>
    </message>
    <message>
        <source>Save the current filters as a filter set</source>
        <translation>Enregistrer les filtres actuels comme ensemble de filtres</translation>
    </message>
    <message>
        <source>Save the current set of lines.</source>
        <translation>Enregistrer le jeu de grilles actuel.</translation>
    </message>
    <message>
        <source>Edit the current set of lines.</source>
        <translation>Modifier le jeu de grilles actuel.</translation>
    </message>
    <message>
        <source>Show dates as day/month/year</source>
        <translation>Afficher les dates en jour/mois/année</translation>
    </message>
    <message>
        <source>Show dates as month/day/year</source>
        <translation>Afficher les dates en mois/jour/année</translation>
    </message>
    <message>
        <source>Open or close the line analyser</source>
        <translation>Ouvrir ou fermer l&apos;analyseur de grilles</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Voir et modifier les tirages passés</translation>
    </message>
    <message>
        <source>Show how often each number has been drawn</source>
        <translation>Montrer combien de fois chaque numéro est sorti</translation>
    </message>
    <message>
        <source>Find the filter sets that recent draws passed</source>
        <translation>Trouver les ensembles de filtres satisfaits par les derniers tirages</translation>
    </message>
    <message>
        <source>Bring the filters window to the front</source>
        <translation>Mettre la fenêtre des filtres au premier plan</translation>
    </message>
    <message>
        <source>Bring the group statistics to the front</source>
        <translation>Mettre les statistiques des groupes au premier plan</translation>
    </message>
    <message>
        <source>Bring the draws statistics to the front</source>
        <translation>Mettre les statistiques des tirages au premier plan</translation>
    </message>
    <message>
        <source>Bring the number statistics to the front</source>
        <translation>Mettre les statistiques des numéros au premier plan</translation>
    </message>
    <message>
        <source>Bring the number pair statistics to the front</source>
        <translation>Mettre les statistiques des paires au premier plan</translation>
    </message>
    <message>
        <source>Bring the number triad statistics to the front</source>
        <translation>Mettre les statistiques des triplets au premier plan</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Disposer les fenêtres côte à côte</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Afficher ou masquer la barre d&apos;outils standard</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Afficher ou masquer la barre d&apos;outils des tirages</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Lister les rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Find a help topic by keyword</source>
        <translation>Trouver une rubrique d&apos;aide par mot-clé</translation>
    </message>
    <message>
        <source>Open this help topic</source>
        <translation>Ouvrir cette rubrique d&apos;aide</translation>
    </message>
    <message>
        <source>Take a short tour of the program</source>
        <translation>Faire une courte visite du programme</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and copyright</source>
        <translation>Afficher le nom, la version et le copyright du programme</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Utiliser :</translation>
    </message>
    <message>
        <source>Select Dates</source>
        <translation>Choisir les dates</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Tirages du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Total des tirages :</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Ouvrir une loterie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>About Tessor</source>
        <translation>À propos de Tessor</translation>
    </message>
    <message>
        <source>Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.</source>
        <translation>Construit, réduit, vérifie et imprime des grilles pour les loteries de 5 ou 6 numéros.</translation>
    </message>
    <message>
        <source>Tessor Help</source>
        <translation>Aide de Tessor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Visite guidée</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>Send to File</source>
        <translation>Envoyer vers un fichier</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtres utilisateur</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtres de numéros</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtres d&apos;écarts</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtres de groupes</translation>
    </message>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filtre	Description	Att. tous	 Intervalles réels           </translation>
    </message>
    <message>
        <source>&amp;Build Lines</source>
        <translation>&amp;Construire</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Voir les grilles</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Ré&amp;duire</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>S&amp;tatistiques des grilles</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;etirer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>%s Filters: </source>
        <translation>%s filtres : </translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 jackpot</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s jackpots</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 tirage</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s tirages</translation>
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
        <translation>%s grilles :</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Dernier tirage :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Attendu</translation>
    </message>
    <message>
        <source>Drawn    Every           %</source>
        <translation>Sorti    Tous            %</translation>
    </message>
    <message>
        <source>Draw History (all draws)</source>
        <translation>Historique des tirages (tous les tirages)</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Modifier les filtres</translation>
    </message>
    <message>
        <source>All the filters have been selected in
category &quot;%s&quot;.

Remove these filters?</source>
        <translation>Tous les filtres de la catégorie
« %s » ont été choisis.

Retirer ces filtres ?</translation>
    </message>
    <message>
        <source>Building Lines...</source>
        <translation>Construction des grilles...</translation>
    </message>
    <message>
        <source>Checking %s lottery lines....</source>
        <translation>Vérification de %s grilles de loterie....</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Grilles correspondantes trouvées :</translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Grille vérifiée :</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Arrêter la construction</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Options de construction</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Activer les options de construction avancées</translation>
    </message>
    <message>
        <source>&amp;Build reduced list</source>
        <translation>Construire une liste &amp;réduite</translation>
    </message>
    <message>
        <source>&amp;Only accept entries which pass all categories</source>
        <translation>&amp;N&apos;accepter que les grilles qui satisfont toutes les catégories</translation>
    </message>
    <message>
        <source>&amp;Accept entries which fail up to</source>
        <translation>&amp;Accepter les grilles qui échouent à</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Ensembles de numéros</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>N&apos;accepter que les grilles qui satisfont tous les e&amp;nsembles</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Acce&amp;pter les grilles qui échouent à</translation>
    </message>
    <message>
        <source>number sets from</source>
        <translation>ensembles de numéros au plus parmi</translation>
    </message>
    <message>
        <source>Add at least one filter before building lines: double-click a category.</source>
        <translation>Ajoutez au moins un filtre avant de construire des grilles : double-cliquez sur une catégorie.</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Options de construction avancées</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Baser la liste de grilles sur les filtres actuels</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>Construction &amp;normale</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Effectuer une construction normale.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Lister les grilles qui échouent aux filtres</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Lister toutes les grilles qui échouent aux filtres actuels.</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Combiner la nouvelle liste avec les grilles déjà en mémoire</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Appliquer les filtres à la liste actuelle seulement</translation>
    </message>
    <message>
        <source>Keep only the lines in memory which pass the current filters.</source>
        <translation>Ne garder en mémoire que les grilles qui satisfont les filtres actuels.</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Ajouter les grilles &amp;précédentes à la liste construite</translation>
    </message>
    <message>
        <source>Build a new list and add the lines already in memory to it.</source>
        <translation>Construire une nouvelle liste et y ajouter les grilles déjà en mémoire.</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Exclure les grilles communes de la construction</translation>
    </message>
    <message>
        <source>Build a new list without the lines already in memory, and keep
the lines in memory which the new list does not hold.</source>
        <translation>Construire une nouvelle liste sans les grilles déjà en mémoire, et garder
les grilles en mémoire que la nouvelle liste ne contient pas.</translation>
    </message>
    <message>
        <source>Logical equivalent: %s</source>
        <translation>Équivalent logique : %s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Paramétrage de la réduction des grilles</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Réduction &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Réduction &amp;optimale</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Si une grille de la liste complète gagne le jackpot...</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Résultat garanti exigé dans la liste réduite</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>avec</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Optimiser pour</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Minimum de grilles</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Gains maximaux</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>Nombre de passes</translation>
    </message>
    <message>
        <source>- single -</source>
        <translation>- un seul -</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Au moins 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Au moins 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Au moins 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Au moins 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Au moins 10</translation>
    </message>
    <message>
        <source>At least &amp;2</source>
        <translation>Au moins &amp;2</translation>
    </message>
    <message>
        <source>At least &amp;3</source>
        <translation>Au moins &amp;3</translation>
    </message>
    <message>
        <source>At least &amp;4</source>
        <translation>Au moins &amp;4</translation>
    </message>
    <message>
        <source>At least &amp;5</source>
        <translation>Au moins &amp;5</translation>
    </message>
    <message>
        <source>winning entries</source>
        <translation>grilles gagnantes</translation>
    </message>
    <message>
        <source>numbers correct</source>
        <translation>bons numéros</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtre d&apos;historique</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>n&apos;accepter que</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>les grilles qui ont</translation>
    </message>
    <message>
        <source>numbers in the</source>
        <translation>numéros en commun avec les</translation>
    </message>
    <message>
        <source>currently selected draws.</source>
        <translation>tirages actuellement choisis.</translation>
    </message>
    <message>
        <source>User Defined %s</source>
        <translation>%s défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Valeur du filtre</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Save Filter Set</source>
        <translation>Enregistrer l&apos;ensemble de filtres</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Titre de l&apos;ensemble de filtres :</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer comme</translation>
    </message>
    <message>
        <source>&amp;New filter set</source>
        <translation>&amp;Nouvel ensemble de filtres</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>&amp;Mettre à jour l&apos;ensemble actuel</translation>
    </message>
    <message>
        <source>Select Filter Set</source>
        <translation>Choisir un ensemble de filtres</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Nouveau fichier de filtres</translation>
    </message>
    <message>
        <source>Enter new file name:</source>
        <translation>Saisissez le nom du nouveau fichier :</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Ouvrir un fichier de filtres</translation>
    </message>
    <message>
        <source>Filter files of this lottery:</source>
        <translation>Fichiers de filtres de cette loterie :</translation>
    </message>
    <message>
        <source>needs a list of lines</source>
        <translation>demande une liste de grilles</translation>
    </message>
    <message>
        <source>needs at least one draw</source>
        <translation>demande au moins un tirage</translation>
    </message>
    <message>
        <source>needs at least two draws</source>
        <translation>demande au moins deux tirages</translation>
    </message>
    <message>
        <source>needs more than 5 draws</source>
        <translation>demande plus de 5 tirages</translation>
    </message>
    <message>
        <source>needs more than 10 draws</source>
        <translation>demande plus de 10 tirages</translation>
    </message>
    <message>
        <source>needs at least one filter</source>
        <translation>demande au moins un filtre</translation>
    </message>
    <message>
        <source>needs a saved filter set</source>
        <translation>demande un ensemble de filtres enregistré</translation>
    </message>
    <message>
        <source>needs a saved line set</source>
        <translation>demande un jeu de grilles enregistré</translation>
    </message>
    <message>
        <source>needs a second filter file</source>
        <translation>demande un second fichier de filtres</translation>
    </message>
    <message>
        <source>waits for the build to end</source>
        <translation>attend la fin de la construction</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.</source>
        <translation>Pour commencer, choisissez Filtres, Assistant de démarrage rapide, ou double-cliquez sur une catégorie pour ajouter un filtre. F1 pour l&apos;aide.</translation>
    </message>
    <message>
        <source>To begin, double-click a category to add a filter. F1 for help.</source>
        <translation>Pour commencer, double-cliquez sur une catégorie pour ajouter un filtre. F1 pour l&apos;aide.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trouver</translation>
    </message>
    <message>
        <source>Pages that mention &quot;%1&quot;</source>
        <translation>Pages qui mentionnent « %1 »</translation>
    </message>
    <message>
        <source>No page mentions &quot;%1&quot;.</source>
        <translation>Aucune page ne mentionne « %1 ».</translation>
    </message>
    <message>
        <source>Layout helper</source>
        <translation>Aide à la disposition</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Grilles :</translation>
    </message>
    <message>
        <source>Boards across:</source>
        <translation>Grilles en largeur :</translation>
    </message>
    <message>
        <source>Board offset:</source>
        <translation>Décalage des grilles :</translation>
    </message>
    <message>
        <source>x: from one board to the next one across; y: from one row of boards to the next one down.</source>
        <translation>x : d&apos;une grille à la suivante en largeur ; y : d&apos;une rangée de grilles à la suivante en dessous.</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Number pitch:</source>
        <translation>Pas des numéros :</translation>
    </message>
    <message>
        <source>x: from one number to the next across; y: from one number to the next down.</source>
        <translation>x : d&apos;un numéro au suivant en largeur ; y : d&apos;un numéro au suivant en dessous.</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Sens des numéros :</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>En largeur</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>En hauteur</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Fills in every number and board position of the board shown; each stays editable.</source>
        <translation>Remplit chaque position de numéro et de grille de la grille affichée ; chacune reste modifiable.</translation>
    </message>
    <message>
        <source>Width, height of the printed mark.</source>
        <translation>Largeur, hauteur de la marque imprimée.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Ajouter un tirage</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Modifier le tirage</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>&amp;Supprimer le tirage</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalyser</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Éditeur des tirages</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Combinaison gagnante – Tirage de la loterie</translation>
    </message>
    <message>
        <source>Draw:</source>
        <translation>Tirage :</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Numéros :</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Complémentaire :</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>Nombre de gagnants</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Gains</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 complémentaires trouvés</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 complémentaire trouvé</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 complémentaire trouvé</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Complémentaire seul</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Un bon numéro</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Un bon numéro + complémentaire</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Deux bons numéros</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Deux bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Trois bons numéros</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Trois bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Quatre bons numéros</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Quatre bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Cinq bons numéros</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Cinq bons numéros + complémentaire</translation>
    </message>
    <message>
        <source>Lottery Settings</source>
        <translation>Réglages de la loterie</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nom de la loterie :</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Main draw</source>
        <translation>Tirage principal</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Boules tirées :</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Parmi :</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Plusieurs tirages par jour</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>Jouer seulement les &amp;jours choisis</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Numéros complémentaires</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Complémentaires tirés :</translation>
    </message>
    <message>
        <source>Bonus balls drawn from:</source>
        <translation>Complémentaires tirés parmi :</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Mêmes boules que le tirage principal</translation>
    </message>
    <message>
        <source>Seperate set of bonus balls</source>
        <translation>Boules séparées pour les complémentaires</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>Nombre de boules complémentaires :</translation>
    </message>
    <message>
        <source>All %d numbers correct</source>
        <translation>Les %d numéros trouvés</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 complémentaire trouvé</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 complémentaires trouvés</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Autres gains</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>trouvés</translation>
    </message>
    <message>
        <source>numbers only</source>
        <translation>numéros seuls</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 complémentaire</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 complémentaires</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Symbole monétaire :</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Placer avant le &amp;montant</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple :</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>Disposition du &amp;bulletin</translation>
    </message>
    <message>
        <source>Coupon Layout</source>
        <translation>Disposition du bulletin</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm.</source>
        <translation>Dimensions du bulletin en unités de 0,1 mm.</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Saisissez les coordonnées au format x, y. Cochez les numéros
situés à l&apos;extérieur de la disposition du bulletin.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Coordonnées des numéros dans chaque grille</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Grille &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Complémentaires</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordonnées des grilles</translation>
    </message>
    <message>
        <source>Boards per coupon</source>
        <translation>Grilles par bulletin</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Bulletin</translation>
    </message>
    <message>
        <source>Coupon
size:</source>
        <translation>Taille du
bulletin :</translation>
    </message>
    <message>
        <source>Top left
margins:</source>
        <translation>Marges haut
et gauche :</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Impression des grilles</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Pavé plein</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>ou caractère</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Numéro du bulletin</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Imprimer le numéro du bulletin</translation>
    </message>
    <message>
        <source>Set Draws to Play</source>
        <translation>Tirages à jouer</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>Jouer &amp;tous les tirages</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Ne jouer que les tirages &amp;choisis</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Dimanche</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lundi</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>M&amp;ardi</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>M&amp;ercredi</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Jeudi</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Vendredi</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Samedi</translation>
    </message>
    <message>
        <source>File to Copy</source>
        <translation>Fichier à copier</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>Fichier de &amp;filtres</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>Fichier d&apos;&amp;historique</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>Fichier de &amp;loterie</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Fichier de g&amp;rilles</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <translation>Enregistrer le fichier de travail sous</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importer un fichier de travail</translation>
    </message>
    <message>
        <source>Working files (*%1)</source>
        <translation>Fichiers de travail (*%1)</translation>
    </message>
    <message>
        <source>Import Result File - %1</source>
        <translation>Importer un fichier de résultats – %1</translation>
    </message>
    <message>
        <source>Check how the file will be read: choose the column of each number where the guess is wrong.</source>
        <translation>Vérifiez comment le fichier sera lu : choisissez la colonne de chaque numéro là où l&apos;estimation est fausse.</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Rows to skip at the top:</source>
        <translation>Lignes à ignorer en haut :</translation>
    </message>
    <message>
        <source>Date form:</source>
        <translation>Forme de date :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Number %1:</source>
        <translation>Numéro %1 :</translation>
    </message>
    <message>
        <source>Bonus %1:</source>
        <translation>Complémentaire %1 :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1 : %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Complémentaire</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lu comme</translation>
    </message>
    <message>
        <source>skipped (title or header)</source>
        <translation>ignorée (titre ou en-tête)</translation>
    </message>
    <message>
        <source>new draw</source>
        <translation>nouveau tirage</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows, as they will be read.</source>
        <translation>Les %1 premières lignes sur %2, telles qu&apos;elles seront lues.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importer l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Result files (*.csv *.txt *.tsv)</source>
        <translation>Fichiers de résultats (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Grilles de loterie choisies</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Vérifier les grilles</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>&amp;Trier la liste</translation>
    </message>
    <message>
        <source>Sort Asc.</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Desc.</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>%d entries selected.</source>
        <translation>%d grilles choisies.</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Gagnants par grille sur les derniers</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>tirages</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Attendu :</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Éditeur de grilles</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Nombre de grilles :</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Tout s&amp;upprimer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>&amp;Vérifier les grilles</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>&amp;Charger l&apos;historique</translation>
    </message>
    <message>
        <source>The list of lines is too large to load into the line editor.
Do you want to open the line editor anyway?</source>
        <translation>La liste de grilles est trop grande pour l&apos;éditeur de grilles.
Voulez-vous quand même ouvrir l&apos;éditeur ?</translation>
    </message>
    <message>
        <source>Entry %s
is already included in the list.</source>
        <translation>La grille %s
figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Do you want to remove all the lines?</source>
        <translation>Voulez-vous retirer toutes les grilles ?</translation>
    </message>
    <message>
        <source>Lottery Entry</source>
        <translation>Grille de loterie</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Grille :</translation>
    </message>
    <message>
        <source>Select Line Format</source>
        <translation>Choisir le format des grilles</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Séparés par des &amp;virgules</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Séparés par des &amp;tirets</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Séparés par des &amp;espaces</translation>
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
        <translation>Enregistrer le jeu de grilles</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Titre du jeu de grilles :</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Nouveau jeu de grilles</translation>
    </message>
    <message>
        <source>Select Line Set</source>
        <translation>Choisir un jeu de grilles</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Imprimer les grilles</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Voulez-vous imprimer les grilles au format texte,
ou directement sur des bulletins ?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Bulletin</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Format &amp;texte</translation>
    </message>
    <message>
        <source>Printing Coupons</source>
        <translation>Impression des bulletins</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Impression des grilles</translation>
    </message>
    <message>
        <source>Total: %d coupons.</source>
        <translation>Total : %d bulletins.</translation>
    </message>
    <message>
        <source>Total: %d pages.</source>
        <translation>Total : %d pages.</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Imprimer :</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Imprimer les pages :</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.</source>
        <translation>Pour imprimer un seul bulletin, saisissez son numéro.</translation>
    </message>
    <message>
        <source>To print a range of coupons enter the start and end</source>
        <translation>Pour imprimer une série de bulletins, saisissez le premier et le dernier</translation>
    </message>
    <message>
        <source>coupon numbers, e.g. 12, 24.</source>
        <translation>numéro, p. ex. 12, 24.</translation>
    </message>
    <message>
        <source>To print a single page enter the page number.</source>
        <translation>Pour imprimer une seule page, saisissez son numéro.</translation>
    </message>
    <message>
        <source>To print a range of pages enter the start and end</source>
        <translation>Pour imprimer une série de pages, saisissez la première et la dernière</translation>
    </message>
    <message>
        <source>page numbers, e.g. 12, 24.</source>
        <translation>page, p. ex. 12, 24.</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>&amp;Tout imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>to &apos;%s&apos; on &apos;%s&apos;.</source>
        <translation>vers « %s » sur « %s ».</translation>
    </message>
    <message>
        <source>Printing bar chart</source>
        <translation>Impression du graphique à barres</translation>
    </message>
    <message>
        <source>Print Preview - %s</source>
        <translation>Aperçu avant impression – %s</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>of %d</source>
        <translation>sur %d</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Show one page</source>
        <translation>Afficher une page</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Afficher les pages en vis-à-vis</translation>
    </message>
    <message>
        <source>Show all pages</source>
        <translation>Afficher toutes les pages</translation>
    </message>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Configuration de l&apos;impression des bulletins</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Paysage</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>Po&amp;rtrait</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>Impression &amp;inversée</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Marges haut et gauche</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Marge x grille principale :</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Marge y grille principale :</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Marge x complémentaires :</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Marge y complémentaires :</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Marges de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Marge du haut :</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Marge latérale :</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Trouver les marges d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Impression d&apos;&amp;essai</translation>
    </message>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Recherche des marges de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line</source>
        <translation>Choisissez OK pour imprimer une ligne verticale et une horizontale</translation>
    </message>
    <message>
        <source>in the top left corner of a blank sheet of paper.</source>
        <translation>dans le coin supérieur gauche d&apos;une feuille blanche.</translation>
    </message>
    <message>
        <source>The top printer margin is the distance between the</source>
        <translation>La marge supérieure de l&apos;imprimante est la distance entre le</translation>
    </message>
    <message>
        <source>top of the paper and the horizontal line.</source>
        <translation>haut de la feuille et la ligne horizontale.</translation>
    </message>
    <message>
        <source>The side printer margin is the distance between the</source>
        <translation>La marge latérale de l&apos;imprimante est la distance entre le</translation>
    </message>
    <message>
        <source>side of the paper and the vertical line.</source>
        <translation>bord de la feuille et la ligne verticale.</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Toutes les mesures sont en unités de 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>Garantie &amp;réduite</translation>
    </message>
    <message>
        <source>Line Set Statistics</source>
        <translation>Statistiques du jeu de grilles</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Grilles gagnantes</translation>
    </message>
    <message>
        <source>Winning Entries</source>
        <translation>Grilles gagnantes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Bons numéros</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Voir le tirage</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analyseur de grilles</translation>
    </message>
    <message>
        <source>Analyse the properties of a line.</source>
        <translation>Analyser les propriétés d&apos;une grille.</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>Grille au &amp;hasard</translation>
    </message>
    <message>
        <source>Draws read: %d</source>
        <translation>Tirages lus : %d</translation>
    </message>
    <message>
        <source>Update Source</source>
        <translation>Source des données</translation>
    </message>
    <message>
        <source>Lottery data are downloaded from this location. It is the address of a web server (http:// or https://) or of a folder (file://) that holds the index file updates/updates.txt.</source>
        <translation>Les données de loterie sont téléchargées depuis cet emplacement. C&apos;est l&apos;adresse d&apos;un serveur web (http:// ou https://) ou d&apos;un dossier (file://) qui contient le fichier d&apos;index updates/updates.txt.</translation>
    </message>
    <message>
        <source>&amp;Bundled Source</source>
        <translation>Source &amp;fournie</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Assistant de démarrage rapide</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Tessor lists sets of winning group filters, based on an</source>
        <translation>Tessor dresse la liste d&apos;ensembles de filtres de groupes gagnants, d&apos;après une</translation>
    </message>
    <message>
        <source>analysis of past results.</source>
        <translation>analyse des résultats passés.</translation>
    </message>
    <message>
        <source>These filter sets can be a useful starting point for developing</source>
        <translation>Ces ensembles de filtres peuvent être un bon point de départ pour élaborer</translation>
    </message>
    <message>
        <source>a set of filters. They can be accessed from the tool bar or</source>
        <translation>un ensemble de filtres. On y accède par la barre d&apos;outils ou</translation>
    </message>
    <message>
        <source>from the Filters menu.</source>
        <translation>par le menu Filtres.</translation>
    </message>
    <message>
        <source>Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.</source>
        <translation>Une autre approche consiste à choisir des filtres « chauds » ou « froids ».</translation>
    </message>
    <message>
        <source>These can be accessed from the Filters menu.</source>
        <translation>On y accède par le menu Filtres.</translation>
    </message>
    <message>
        <source>Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Cliquez sur le bouton « Charger » pour charger des filtres de groupes.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of</source>
        <translation>Vous pouvez ensuite créer d&apos;autres filtres à partir d&apos;ensembles de</translation>
    </message>
    <message>
        <source>numbers.</source>
        <translation>numéros.</translation>
    </message>
    <message>
        <source>One way of doing this is to select numbers by placing the</source>
        <translation>Pour cela, vous pouvez choisir des numéros en plaçant le</translation>
    </message>
    <message>
        <source>mouse cursor over the bar corresponding to the required</source>
        <translation>pointeur de la souris sur la barre du numéro</translation>
    </message>
    <message>
        <source>number and clicking the left mouse button.</source>
        <translation>voulu et en cliquant avec le bouton gauche.</translation>
    </message>
    <message>
        <source>Or you can use of the &quot;Winning Number Set&quot; feature to</source>
        <translation>Vous pouvez aussi utiliser la fonction « Ensemble de numéros gagnants »</translation>
    </message>
    <message>
        <source>generate a set of numbers for you.</source>
        <translation>pour générer un ensemble de numéros.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the</source>
        <translation>Quelques filtres de groupes et de numéros sont maintenant chargés dans le</translation>
    </message>
    <message>
        <source>Line Builder.</source>
        <translation>générateur de grilles.</translation>
    </message>
    <message>
        <source>Go back to add more filters if you want to.</source>
        <translation>Revenez en arrière pour ajouter d&apos;autres filtres si vous le souhaitez.</translation>
    </message>
    <message>
        <source>The next step is to run the Line Builder to generate a list of</source>
        <translation>L&apos;étape suivante lance le générateur de grilles pour produire une liste de</translation>
    </message>
    <message>
        <source>possible lottery entries based on these filters.</source>
        <translation>grilles possibles d&apos;après ces filtres.</translation>
    </message>
    <message>
        <source>You may find that the Line Builder has found no lines which</source>
        <translation>Il se peut que le générateur n&apos;ait trouvé aucune grille qui</translation>
    </message>
    <message>
        <source>match your filters, or it may have found a much larger number</source>
        <translation>satisfasse vos filtres, ou qu&apos;il en ait trouvé bien plus</translation>
    </message>
    <message>
        <source>than you could possibly want.</source>
        <translation>que vous ne pourriez en vouloir.</translation>
    </message>
    <message>
        <source>The next 2 screens describe ways of dealing with these</source>
        <translation>Les 2 écrans suivants décrivent comment traiter ces</translation>
    </message>
    <message>
        <source>outcomes.</source>
        <translation>situations.</translation>
    </message>
    <message>
        <source>No lines found:</source>
        <translation>Aucune grille trouvée :</translation>
    </message>
    <message>
        <source>     - change the build options to accept lines which fail</source>
        <translation>     - modifiez les options de construction pour accepter les grilles</translation>
    </message>
    <message>
        <source>        one or more  filters.</source>
        <translation>        qui échouent à un ou plusieurs filtres.</translation>
    </message>
    <message>
        <source>     - go back and change your number sets.</source>
        <translation>     - revenez en arrière et modifiez vos ensembles de numéros.</translation>
    </message>
    <message>
        <source>     - go back and choose new group filters.</source>
        <translation>     - revenez en arrière et choisissez d&apos;autres filtres de groupes.</translation>
    </message>
    <message>
        <source>Too many lines found:</source>
        <translation>Trop de grilles trouvées :</translation>
    </message>
    <message>
        <source>     - select &quot;Reduce&quot; to reduce the list size - the Help file</source>
        <translation>     - choisissez « Réduire » pour raccourcir la liste ; l&apos;aide</translation>
    </message>
    <message>
        <source>        explains the features available and how to use them.</source>
        <translation>        explique les fonctions disponibles et leur emploi.</translation>
    </message>
    <message>
        <source>     - check &quot;Build reduced list&quot; in the build options and</source>
        <translation>     - cochez « Construire une liste réduite » dans les options</translation>
    </message>
    <message>
        <source>        rebuild the list.</source>
        <translation>        et reconstruisez la liste.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you</source>
        <translation>Quand votre liste de grilles vous convient, vous pouvez</translation>
    </message>
    <message>
        <source>can test them to see how they would have performed if you</source>
        <translation>vérifier quels résultats elles auraient obtenus si vous les aviez</translation>
    </message>
    <message>
        <source>had entered them in earlier draws.</source>
        <translation>jouées lors des tirages précédents.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Bonne chance !</translation>
    </message>
    <message>
        <source>Group Filters</source>
        <translation>Filtres de groupes</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtres &amp;chauds/froids</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Filtres gagnants</translation>
    </message>
    <message>
        <source>You can use the Winning Filters tool or Hot or Cold filters to load a set of group</source>
        <translation>Vous pouvez utiliser l&apos;outil Filtres gagnants ou les filtres chauds ou froids pour charger un ensemble de</translation>
    </message>
    <message>
        <source>filters.</source>
        <translation>filtres de groupes.</translation>
    </message>
    <message>
        <source>The Winning Filters tool lets you select filters based on an analysis of the filters</source>
        <translation>L&apos;outil Filtres gagnants vous permet de choisir des filtres d&apos;après une analyse des filtres</translation>
    </message>
    <message>
        <source>which have done best in past lottery draws.</source>
        <translation>qui ont le mieux réussi lors des tirages passés.</translation>
    </message>
    <message>
        <source>Hot and cold filters are based on an analysis of how recently each filter has</source>
        <translation>Les filtres chauds et froids reposent sur une analyse de l&apos;ancienneté de la dernière</translation>
    </message>
    <message>
        <source>occured in a lottery draw, compared with statistical expectations.</source>
        <translation>apparition de chaque filtre dans un tirage, comparée aux attentes statistiques.</translation>
    </message>
    <message>
        <source>Select a winning filters set and click</source>
        <translation>Choisissez un ensemble de filtres gagnants et cliquez sur</translation>
    </message>
    <message>
        <source>&quot;Load Filters&quot;.</source>
        <translation>« Charger les filtres ».</translation>
    </message>
    <message>
        <source>To load nothing,</source>
        <translation>Pour ne rien charger,</translation>
    </message>
    <message>
        <source>click &quot;Close&quot;.</source>
        <translation>cliquez sur « Fermer ».</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at</source>
        <translation>Choisissez des numéros à la souris. Réglez « Pas plus de .. et au</translation>
    </message>
    <message>
        <source>least&quot; controls to specify how many of your selected numbers</source>
        <translation>moins » pour indiquer combien de vos numéros choisis</translation>
    </message>
    <message>
        <source>to include in your entries.</source>
        <translation>vos grilles doivent contenir.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click</source>
        <translation>Cliquez sur « Ensemble suivant » puis « Ensembles gagnants ». Choisissez un ensemble, cliquez sur</translation>
    </message>
    <message>
        <source>&quot;Load Set&quot; (the list closes). Set the &quot;Include ..</source>
        <translation>« Charger l&apos;ensemble » (la liste se ferme). Réglez « Pas plus de ..</translation>
    </message>
    <message>
        <source>at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>et au moins » sur 6 - 2 et cliquez sur « OK ».</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Choose the language of the menus and dialogs (from the next start)</source>
        <translation>Choisir la langue des menus et des boîtes de dialogue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>The language changes the next time Tessor starts.</source>
        <translation>La langue changera au prochain démarrage de Tessor.</translation>
    </message>
    <message>
        <source>The help pages are written in English only. The names of menus and buttons they mention are
the English ones; the program shows them in your language.</source>
        <translation>Les pages d&apos;aide sont rédigées en anglais uniquement. Les menus et boutons qu&apos;elles citent portent
leur nom anglais ; le programme les affiche dans votre langue.</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Charger
des filtres
de groupes</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Charger
des filtres
de numéros</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Construire
les grilles
de loterie</translation>
    </message>
    <message>
        <source>Line
Builder
options</source>
        <translation>Options
du générateur
de grilles</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Réduire
les grilles
de loterie</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Vérifier
les grilles
</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file will be deleted and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Les données du fichier de loterie %s sont corrompues.
Le fichier sera supprimé ; une copie neuve peut
être obtenue en choisissant
&apos;Update Results&apos;, &apos;All Lotteries&apos;
dans le menu Fichier.</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <translation>Impossible d&apos;ouvrir le fichier %s pour enregistrer les données de loterie.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <translation>Le fichier d&apos;historique est corrompu.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s : erreur de fichier : %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Une erreur inconnue a empêché le bon déroulement
d&apos;une opération sur le fichier %s.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <translation>Une erreur inconnue a empêché le bon déroulement
d&apos;une opération sur un fichier.</translation>
    </message>
    <message>
        <source>The file %s is being changed by another program.
Select Retry to try again or Cancel to leave it as it is.</source>
        <translation>Le fichier %s est en cours de modification par un autre programme.
Choisissez Réessayer pour recommencer ou Annuler pour le laisser tel quel.</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Report du jackpot</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <translation>Dernier tirage</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <translation>%3d derniers tirages</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <translation>Les %d tirages</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <translation>%d boules, %d numéros</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <translation>%d boules + 1 complémentaire, %d numéros</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <translation>%d boules + 2 complémentaires, %d numéros</translation>
    </message>
    <message>
        <source>only</source>
        <translation>seulement</translation>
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
        <translation>Les filtres gagnants de cette loterie seront calculés sur
les %d derniers tirages. Ce calcul peut prendre
beaucoup de temps.

Voulez-vous ramener la base de ce calcul
aux 50 derniers tirages ?</translation>
    </message>
    <message>
        <source>Missing Lottery History</source>
        <translation>Historique de la loterie manquant</translation>
    </message>
    <message>
        <source>The history data for this lottery is missing. It can be downloaded</source>
        <translation>L&apos;historique de cette loterie est manquant. Il peut être téléchargé</translation>
    </message>
    <message>
        <source>&amp;Download History Data Now</source>
        <translation>&amp;Télécharger l&apos;historique maintenant</translation>
    </message>
    <message>
        <source>Download &amp;Later</source>
        <translation>Télécharger &amp;plus tard</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not the name of a file in the working folder.</source>
        <translation>« %s » n&apos;est pas le nom d&apos;un fichier du dossier de travail.</translation>
    </message>
    <message>
        <source>The lottery file %s names itself as its history file.</source>
        <translation>Le fichier de loterie %s se désigne lui-même comme fichier d&apos;historique.</translation>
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
        <translation>d est le numéro du tirage du jour,
</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Les données de loterie peuvent être importées d&apos;un fichier texte au format suivant :

%s%s n1 n2 n3 n4 n5 n6

où %s est la date du tirage,
%set n1, n2... sont les numéros tirés.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Les données de loterie peuvent être importées d&apos;un fichier texte au format suivant :

%s%s n1 n2 n3 n4 n5

où %s est la date du tirage,
%set n1, n2... sont les numéros tirés.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn,
and Bn is the bonus number.</source>
        <translation>Les données de loterie peuvent être importées d&apos;un fichier texte au format suivant :

%s%s n1 n2 n3 n4 n5 n6 Bn

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés,
et Bn est le numéro complémentaire.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn is the bonus number.</source>
        <translation>Les données de loterie peuvent être importées d&apos;un fichier texte au format suivant :

%s%s n1 n2 n3 n4 n5 Bn

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et Bn est le numéro complémentaire.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn1 and Bn2 are the bonus numbers.</source>
        <translation>Les données de loterie peuvent être importées d&apos;un fichier texte au format suivant :

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et Bn1 et Bn2 sont les numéros complémentaires.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 B1 B2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and B1 and B2 are the bonus numbers.</source>
        <translation>Les données de loterie peuvent être importées d&apos;un fichier texte au format suivant :

%s%s n1 n2 n3 n4 n5 B1 B2

où %s est la date du tirage,
%sn1, n2... sont les numéros tirés
et B1 et B2 sont les numéros complémentaires.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <translation>Importer d&apos;un fichier texte</translation>
    </message>
    <message>
        <source>Text files (*.txt) |*.txt||</source>
        <translation>Text files (*.txt) |*.txt||</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <translation>Vous ne pouvez pas saisir de résultat pour une date future.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La ligne :

%s
a une date non valide et sera ignorée.
Choisissez OK pour continuer ou Annuler pour interrompre l&apos;importation.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La ligne :

%s
contient des numéros non valides et sera ignorée.
Choisissez OK pour continuer ou Annuler pour interrompre l&apos;importation.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La ligne :

%s
contient des montants de gains non valides et sera ignorée.
Choisissez OK pour continuer ou Annuler pour interrompre l&apos;importation.</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <translation>Le fichier %s contient deux entrées pour

%s

Corrigez cette erreur puis réessayez.</translation>
    </message>
    <message>
        <source>Duplicate Date</source>
        <translation>Date en double</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <translation>Une entrée pour %s existe déjà.</translation>
    </message>
    <message>
        <source>&amp;Accept the new entry</source>
        <translation>&amp;Accepter la nouvelle entrée</translation>
    </message>
    <message>
        <source>Accept all &amp;duplicate entries</source>
        <translation>Accepter toutes les entrées en &amp;double</translation>
    </message>
    <message>
        <source>&amp;Reject all duplicate entrties</source>
        <translation>&amp;Rejeter toutes les entrées en double</translation>
    </message>
    <message>
        <source>&amp;Cancel history import</source>
        <translation>A&amp;nnuler l&apos;importation de l&apos;historique</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <translation>Données importées pour %d tirages de loterie.</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <translation>Supprimer l&apos;entrée du %s ?</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <translation>L&apos;année doit être saisie sur 4 chiffres.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <translation>Impossible d&apos;enregistrer des résultats antérieurs au 1er janvier 1960.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <translation>Veuillez saisir une date valable au format choisi.</translation>
    </message>
    <message>
        <source>Please enter values below 100,000,000.</source>
        <translation>Veuillez saisir des valeurs inférieures à 100,000,000.</translation>
    </message>
    <message>
        <source>There is no entry for %s.</source>
        <translation>Il n&apos;y a pas d&apos;entrée pour %s.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <translation>Veuillez saisir le nom de la loterie.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <translation>Ce nom de loterie est déjà utilisé.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <translation>Veuillez saisir le nom du fichier de loterie.</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <translation>Vous avez indiqué que la loterie utilise des numéros complémentaires,
mais vous n&apos;avez choisi aucune combinaison gagnante
avec complémentaire.
</translation>
    </message>
    <message>
        <source>A coordinate is missing for number %d.</source>
        <translation>Une coordonnée manque pour le numéro %d.</translation>
    </message>
    <message>
        <source>Invalid value for boards per coupon (%d).</source>
        <translation>Valeur non valide pour les grilles par bulletin (%d).</translation>
    </message>
    <message>
        <source>Data for Block y is missing.</source>
        <translation>La valeur y du bloc manque.</translation>
    </message>
    <message>
        <source>Data for TopLeftMargins.y is missing.</source>
        <translation>La valeur y des marges haut et gauche manque.</translation>
    </message>
    <message>
        <source>Data for CouponDimensions.y is missing.</source>
        <translation>La valeur y des dimensions du bulletin manque.</translation>
    </message>
    <message>
        <source>Data for CouponNumber.y is missing.</source>
        <translation>La valeur y du numéro de bulletin manque.</translation>
    </message>
    <message>
        <source>A lottery file %s already exists.</source>
        <translation>Un fichier de loterie %s existe déjà.</translation>
    </message>
    <message>
        <source>The name of the lottery file can have at most 8 characters.</source>
        <translation>Le nom du fichier de loterie peut compter au plus 8 caractères.</translation>
    </message>
    <message>
        <source>%d of the draws held for this lottery do not fit these settings.
The settings have not been changed.</source>
        <translation>%d des tirages de cette loterie ne correspondent pas à ces réglages.
Les réglages n&apos;ont pas été modifiés.</translation>
    </message>
    <message>
        <source>You cannot copy a file to itself.</source>
        <translation>Impossible de copier un fichier sur lui-même.</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <translation>Confirmer le remplacement du fichier</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <translation>Remplacer le fichier :</translation>
    </message>
    <message>
        <source>With file:</source>
        <translation>Par le fichier :</translation>
    </message>
    <message>
        <source>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</source>
        <translation>%ld octets  %02d/%02d/%04d  %02d:%02d:%02d</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <translation>Le fichier %s a été copié vers %s.</translation>
    </message>
    <message>
        <source>File %s has been copied to the Tessor working directory.</source>
        <translation>Le fichier %s a été copié dans le dossier de travail de Tessor.</translation>
    </message>
    <message>
        <source>File %s belongs to the lottery in use and cannot be replaced now.
Open another lottery first.</source>
        <translation>Le fichier %s appartient à la loterie utilisée et ne peut pas être remplacé maintenant.
Ouvrez d&apos;abord une autre loterie.</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file has been renamed %s and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Les données du fichier de loterie %s sont corrompues.
Le fichier a été renommé %s ; une copie neuve peut
être obtenue en choisissant
&apos;Update Results&apos;, &apos;All Lotteries&apos;
dans le menu Fichier.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery that this program cannot use.
The file has been left as it is.</source>
        <translation>Le fichier de loterie %s décrit une loterie que ce programme ne peut pas utiliser.
Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Draws added: %d</source>
        <translation>Tirages ajoutés : %d</translation>
    </message>
    <message>
        <source>Already held (left as they are): %d</source>
        <translation>Déjà présents (laissés tels quels) : %d</translation>
    </message>
    <message>
        <source>Rows skipped: %d</source>
        <translation>Lignes ignorées : %d</translation>
    </message>
    <message>
        <source>    row %d: %s</source>
        <translation>    ligne %d : %s</translation>
    </message>
    <message>
        <source>    [%d more]</source>
        <translation>    [%d de plus]</translation>
    </message>
    <message>
        <source>Nothing was imported; the history is unchanged.</source>
        <translation>Rien n&apos;a été importé ; l&apos;historique est inchangé.</translation>
    </message>
    <message>
        <source>The history could not be saved; it is unchanged.</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré ; il est inchangé.</translation>
    </message>
    <message>
        <source>bad date</source>
        <translation>date non valide</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>numéro hors limites</translation>
    </message>
    <message>
        <source>repeated number</source>
        <translation>numéro répété</translation>
    </message>
    <message>
        <source>too few numbers</source>
        <translation>trop peu de numéros</translation>
    </message>
    <message>
        <source>duplicate date</source>
        <translation>date en double</translation>
    </message>
    <message>
        <source>bad prize amount</source>
        <translation>montant de gain non valide</translation>
    </message>
    <message>
        <source>The file holds no rows to read.</source>
        <translation>Le fichier ne contient aucune ligne à lire.</translation>
    </message>
    <message>
        <source>No column of the file holds draw dates.</source>
        <translation>Aucune colonne du fichier ne contient de dates de tirage.</translation>
    </message>
    <message>
        <source>The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.</source>
        <translation>Les dates peuvent se lire en DD/MM/YYYY ou en MM/DD/YYYY : choisissez la forme de date.</translation>
    </message>
    <message>
        <source>The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.</source>
        <translation>Le fichier a trop peu de colonnes de numéros : cette loterie tire %d numéros et %d complémentaires.</translation>
    </message>
    <message>
        <source>No row of the file could be read as a draw.</source>
        <translation>Aucune ligne du fichier n&apos;a pu être lue comme un tirage.</translation>
    </message>
    <message>
        <source>Inner/Outer data is not available for this lottery.
This filter can only be used when data on the
coupon layout has been entered.</source>
        <translation>Les données intérieur/extérieur ne sont pas disponibles pour cette loterie.
Ce filtre n&apos;est utilisable que si les données de
disposition du bulletin ont été saisies.</translation>
    </message>
    <message>
        <source>Data on previous draws is not available.</source>
        <translation>Les données des tirages précédents ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>A Bankers filter could not be added
as a Bankers filter already exists.</source>
        <translation>Un filtre de numéros fixes n&apos;a pas pu être ajouté
car il en existe déjà un.</translation>
    </message>
    <message>
        <source>A Bonus Balls filter could not be added
as a Bonus Balls filter already exists.</source>
        <translation>Un filtre de numéros complémentaires n&apos;a pas pu être ajouté
car il en existe déjà un.</translation>
    </message>
    <message>
        <source>You must select at least 2 bonus balls.</source>
        <translation>Vous devez choisir au moins 2 numéros complémentaires.</translation>
    </message>
    <message>
        <source>Number Pair filters are limited to a maximum of 3. In consequence,
%d Number Pair filters(s) could not be added.</source>
        <translation>Les filtres de paires de numéros sont limités à 3. Par conséquent,
%d filtre(s) de paires n&apos;ont pas pu être ajoutés.</translation>
    </message>
    <message>
        <source>Number Triad filters are limited to a maximum of 3. In consequence,
%d Number Triad filter(s) could not be added.</source>
        <translation>Les filtres de triplets de numéros sont limités à 3. Par conséquent,
%d filtre(s) de triplets n&apos;ont pas pu être ajoutés.</translation>
    </message>
    <message>
        <source>This number pair has already been selected.</source>
        <translation>Cette paire de numéros a déjà été choisie.</translation>
    </message>
    <message>
        <source>This number triad has already been selected.</source>
        <translation>Ce triplet de numéros a déjà été choisi.</translation>
    </message>
    <message>
        <source>One or more &quot;%s&quot; user filters are currently in use.
These must be removed before you can edit this filter.</source>
        <translation>Un ou plusieurs filtres utilisateur « %s » sont utilisés.
Ils doivent être retirés avant de pouvoir modifier ce filtre.</translation>
    </message>
    <message>
        <source>A &quot;%s&quot; user filter cannot be loaded
because no filter of this type is currently defined.</source>
        <translation>Un filtre utilisateur « %s » ne peut pas être chargé
car aucun filtre de ce type n&apos;est défini.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this filter?</source>
        <translation>Voulez-vous vraiment supprimer ce filtre ?</translation>
    </message>
    <message>
        <source>User defined - %s</source>
        <translation>Défini par l&apos;utilisateur - %s</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Impairs - Pairs</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Bas - Hauts</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Extérieur - Intérieur</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutifs</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Amplitude de la grille</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Somme de la grille</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Dernier chiffre</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Somme des chiffres</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Avec le dernier tirage</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <translation>1er au 2e</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2e au 3e</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3e au 4e</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4e au 5e</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5e au 6e</translation>
    </message>
    <message>
        <source>Bankers</source>
        <translation>Numéros fixes</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Ensembles de numéros</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Paires de numéros</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Triplets de numéros</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Numéros complémentaires</translation>
    </message>
    <message>
        <source>This title has already been used.</source>
        <translation>Ce titre est déjà utilisé.</translation>
    </message>
    <message>
        <source>A filter set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Le titre d&apos;un ensemble de filtres ne peut pas contenir « ] » ni de caractères de contrôle.</translation>
    </message>
    <message>
        <source>This filter file contains no usable filter sets. This may
be because it contains filter sets designed for use by
lotteries in which the number of balls drawn is different
from the current lottery.</source>
        <translation>Ce fichier de filtres ne contient aucun ensemble utilisable. C&apos;est
peut-être parce qu&apos;il contient des ensembles conçus pour
des loteries qui tirent un autre nombre de boules
que la loterie actuelle.</translation>
    </message>
    <message>
        <source>Filter set &quot;%s&quot; in file &quot;%s&quot;
is not valid for the current lottery.</source>
        <translation>L&apos;ensemble de filtres « %s » du fichier « %s »
n&apos;est pas valable pour la loterie actuelle.</translation>
    </message>
    <message>
        <source>You already have some filters loaded. Do you want
to replace these filters or add to them?</source>
        <translation>Des filtres sont déjà chargés. Voulez-vous
remplacer ces filtres ou les compléter ?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>This filter set contains %d Inner/Outer filter(s) which cannot
be loaded because Inner/Outer data is not available for
this lottery..</source>
        <translation>Cet ensemble contient %d filtre(s) intérieur/extérieur qui ne peuvent
pas être chargés car les données intérieur/extérieur ne sont pas
disponibles pour cette loterie.</translation>
    </message>
    <message>
        <source>Delete filter set:  &quot;%s&quot;?</source>
        <translation>Supprimer l&apos;ensemble de filtres :  « %s » ?</translation>
    </message>
    <message>
        <source>This file name is already in use.
Please choose a new name.</source>
        <translation>Ce nom de fichier est déjà utilisé.
Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Invalid file name.
Please enter a new name.</source>
        <translation>Nom de fichier non valide.
Veuillez saisir un autre nom.</translation>
    </message>
    <message>
        <source>Line set &quot;%s&quot; is corrupt (line %d).</source>
        <translation>Le jeu de grilles « %s » est corrompu (ligne %d).</translation>
    </message>
    <message>
        <source>An out of sequence line has been detected: %s</source>
        <translation>Une grille hors de l&apos;ordre a été détectée : %s</translation>
    </message>
    <message>
        <source>Delete line set:  &quot;%s&quot;?</source>
        <translation>Supprimer le jeu de grilles :  « %s » ?</translation>
    </message>
    <message>
        <source>You already have some lines loaded. Do you want
to replace these lines or add to them?</source>
        <translation>Des grilles sont déjà chargées. Voulez-vous
remplacer ces grilles ou les compléter ?</translation>
    </message>
    <message>
        <source>A line set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>Le titre d&apos;un jeu de grilles ne peut pas contenir « ] » ni de caractères de contrôle.</translation>
    </message>
    <message>
        <source>These lines carry no bonus numbers, which every line of this lottery needs.
Choose the bonus balls with the Bonus Balls filter and build the lines again.
Nothing was saved.</source>
        <translation>Ces grilles n&apos;ont pas de numéros complémentaires, alors que chaque grille de cette loterie en demande.
Choisissez les complémentaires avec le filtre des numéros complémentaires et reconstruisez les grilles.
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The line %s is not a line of this lottery and cannot be saved.
Nothing was saved.</source>
        <translation>La grille %s n&apos;est pas une grille de cette loterie et ne peut pas être enregistrée.
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Building Reduced List</source>
        <translation>Construction de la liste réduite</translation>
    </message>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Objectif : au moins 1 grille avec %d bons numéros.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Objectif : au moins %d grilles avec %d bons numéros.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Optimisation pour : gains maximaux</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Optimisation pour : minimum de grilles</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Taille de la liste réduite :</translation>
    </message>
    <message>
        <source>List Reduction Results</source>
        <translation>Résultats de la réduction</translation>
    </message>
    <message>
        <source>Lines in full list:</source>
        <translation>Grilles de la liste complète :</translation>
    </message>
    <message>
        <source>Lines in reduced list:</source>
        <translation>Grilles de la liste réduite :</translation>
    </message>
    <message>
        <source>Reduction ratio:</source>
        <translation>Taux de réduction :</translation>
    </message>
    <message>
        <source>Line Statistics Results</source>
        <translation>Résultats des statistiques des grilles</translation>
    </message>
    <message>
        <source>Lines in filter set:</source>
        <translation>Grilles de l&apos;ensemble de filtres :</translation>
    </message>
    <message>
        <source>Test lines:</source>
        <translation>Grilles testées :</translation>
    </message>
    <message>
        <source>Test lines/filter lines:</source>
        <translation>Grilles testées/grilles filtrées :</translation>
    </message>
    <message>
        <source>and also %s entries having</source>
        <translation>et aussi %s grilles avec</translation>
    </message>
    <message>
        <source>of lines give %s entry having</source>
        <translation>des grilles donnent %s grille avec</translation>
    </message>
    <message>
        <source>of lines give %s entries having</source>
        <translation>des grilles donnent %s grilles avec</translation>
    </message>
    <message>
        <source>No entries found with</source>
        <translation>Aucune grille trouvée avec</translation>
    </message>
    <message>
        <source>%d correct.</source>
        <translation>%d bons numéros.</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %d entry with %d correct</source>
        <translation>Gain minimal garanti : %d grille avec %d bons numéros</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %ld entries with %d correct</source>
        <translation>Gain minimal garanti : %ld grilles avec %d bons numéros</translation>
    </message>
    <message>
        <source>This list cannot be reduced.</source>
        <translation>Cette liste ne peut pas être réduite.</translation>
    </message>
    <message>
        <source>%s (reduced)</source>
        <translation>%s (réduite)</translation>
    </message>
    <message>
        <source>The current set of lines is not a reduced list, so there is</source>
        <translation>Le jeu de grilles actuel n&apos;est pas une liste réduite : il n&apos;y a donc</translation>
    </message>
    <message>
        <source>no full list against which to check its performance.</source>
        <translation>pas de liste complète pour mesurer ses performances.</translation>
    </message>
    <message>
        <source>Instead, the lines will be assessed as if they were a</source>
        <translation>Les grilles seront plutôt évaluées comme si elles formaient une</translation>
    </message>
    <message>
        <source>reduced list of the full 14 million possible lottery entries.</source>
        <translation>liste réduite des 14 millions de grilles de loterie possibles.</translation>
    </message>
    <message>
        <source>reduced list based on the currently loaded filters.</source>
        <translation>liste réduite fondée sur les filtres actuellement chargés.</translation>
    </message>
    <message>
        <source>Carrying out this check may take a long time. Are you</source>
        <translation>Cette vérification peut prendre beaucoup de temps. Voulez-vous</translation>
    </message>
    <message>
        <source>sure that you want to continue?</source>
        <translation>vraiment continuer ?</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Recherche de grilles gagnantes dans le tirage %d....</translation>
    </message>
    <message>
        <source>Sorry, no winning lines found!</source>
        <translation>Désolé, aucune grille gagnante trouvée !</translation>
    </message>
    <message>
        <source>       - There are too many winning lines to display at this level -</source>
        <translation>       - Trop de grilles gagnantes pour les afficher à ce niveau -</translation>
    </message>
    <message>
        <source> + %d Jackpots!</source>
        <translation> + %d jackpots !</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Grilles gagnantes :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Grilles vérifiées :</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Tirages vérifiés :</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Gain aux</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>%d+ correct</source>
        <translation>%d+ bons numéros</translation>
    </message>
    <message>
        <source>%d correct</source>
        <translation>%d bons numéros</translation>
    </message>
    <message>
        <source> with bonus</source>
        <translation> avec complémentaire</translation>
    </message>
    <message>
        <source>The list of lines is too large to display.

Do you want to check for winning lines anyway?</source>
        <translation>La liste de grilles est trop grande pour être affichée.

Voulez-vous quand même rechercher les grilles gagnantes ?</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; not found on the server.</source>
        <translation>Fichier « %s » introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>Could not open file &quot;%s&quot; on the server.&lt;%ld&gt;

Try again?</source>
        <translation>Impossible d&apos;ouvrir le fichier « %s » sur le serveur.&lt;%ld&gt;

Réessayer ?</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Connexion Internet</translation>
    </message>
    <message>
        <source>An attempt by Tessor to connect to the Internet has failed.
The connection is needed to update operating files.</source>
        <translation>La tentative de connexion de Tessor à Internet a échoué.
La connexion est nécessaire pour mettre à jour les fichiers de travail.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Lottery &quot;%s&quot; is not supported.</source>
        <translation>La loterie « %s » n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>Updating History Data</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Reading history data for lottery:</source>
        <translation>Lecture de l&apos;historique de la loterie :</translation>
    </message>
    <message>
        <source>Updating Lottery Data</source>
        <translation>Mise à jour des données de loterie</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Lecture des données de la loterie :</translation>
    </message>
    <message>
        <source>Missing Lottery Data</source>
        <translation>Données de loterie manquantes</translation>
    </message>
    <message>
        <source>The program has been unable to update results for your
current lottery. You can either continue to use existing
data, try later, or open another lottery.</source>
        <translation>Le programme n&apos;a pas pu mettre à jour les résultats de votre
loterie actuelle. Vous pouvez continuer avec les données
existantes, réessayer plus tard ou ouvrir une autre loterie.</translation>
    </message>
    <message>
        <source>Open Another Lottery</source>
        <translation>Ouvrir une autre loterie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Sorry, no new lotteries available.</source>
        <translation>Désolé, aucune nouvelle loterie disponible.</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Loterie</translation>
    </message>
    <message>
        <source>Draws added</source>
        <translation>Tirages ajoutés</translation>
    </message>
    <message>
        <source>new draws have been added to your history files.</source>
        <translation>nouveaux tirages ont été ajoutés à vos fichiers d&apos;historique.</translation>
    </message>
    <message>
        <source>Please compare these results with the official results of the lottery
before you throw away any coupons.</source>
        <translation>Veuillez comparer ces résultats avec les résultats officiels de la loterie
avant de jeter vos bulletins.</translation>
    </message>
    <message>
        <source>No update source is set, so there is nothing to download from.

Choose one with File &gt; Download Lottery Data &gt; Update Source...: the bundled demo source, or the address of a web server that holds updates/updates.txt.</source>
        <translation>Aucune source de mise à jour n&apos;est définie : il n&apos;y a donc rien à télécharger.

Choisissez-en une avec File &gt; Download Lottery Data &gt; Update Source... : la source de démonstration fournie, ou l&apos;adresse d&apos;un serveur web qui contient updates/updates.txt.</translation>
    </message>
    <message>
        <source>Could not reach the update source at &quot;%s&quot;:
%s</source>
        <translation>Impossible d&apos;atteindre la source de mise à jour « %s » :
%s</translation>
    </message>
    <message>
        <source>Check the address (File &gt; Download Lottery Data &gt; Update Source...) and that its server is running, then try again.</source>
        <translation>Vérifiez l&apos;adresse (File &gt; Download Lottery Data &gt; Update Source...) et que son serveur fonctionne, puis réessayez.</translation>
    </message>
    <message>
        <source>The %d draws held for &quot;%s&quot; are kept; none were added.</source>
        <translation>Les %d tirages présents pour « %s » sont conservés ; aucun n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The update source does not offer &quot;%s&quot;.</source>
        <translation>La source de mise à jour ne propose pas « %s ».</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not offered by the update source, so its results are kept by hand.

Add new draws with View &gt; History, or read a results file with File &gt; File Transfers &gt; Import History Data.</source>
        <translation>« %s » n&apos;est pas proposée par la source de mise à jour : ses résultats sont donc tenus à la main.

Ajoutez les nouveaux tirages avec View &gt; History, ou lisez un fichier de résultats avec File &gt; File Transfers &gt; Import History Data.</translation>
    </message>
    <message>
        <source>None of the lotteries held here is offered by the update source, so there is nothing to update.

Lotteries you keep by hand get their results from View &gt; History or File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries fetches those the source offers.</source>
        <translation>Aucune des loteries présentes n&apos;est proposée par la source de mise à jour : il n&apos;y a donc rien à mettre à jour.

Les loteries tenues à la main reçoivent leurs résultats par View &gt; History ou File &gt; File Transfers &gt; Import History Data ; File &gt; Download Lottery Data &gt; New Lotteries récupère celles que la source propose.</translation>
    </message>
    <message>
        <source>These histories could not be fetched:</source>
        <translation>Ces historiques n&apos;ont pas pu être récupérés :</translation>
    </message>
    <message>
        <source>The update index offers &quot;%s&quot;, which is not a plain lottery file name. It has been skipped.</source>
        <translation>L&apos;index de mise à jour propose « %s », qui n&apos;est pas un simple nom de fichier de loterie. Il a été ignoré.</translation>
    </message>
    <message>
        <source>The update index gives &quot;%s&quot; as a location of lottery data, which is not allowed. The update has been stopped.</source>
        <translation>L&apos;index de mise à jour donne « %s » comme emplacement de données de loterie, ce qui n&apos;est pas permis. La mise à jour a été arrêtée.</translation>
    </message>
    <message>
        <source>The lottery file &quot;%s&quot; on the server is not a valid lottery file. It has not been saved.</source>
        <translation>Le fichier de loterie « %s » du serveur n&apos;est pas un fichier de loterie valable. Il n&apos;a pas été enregistré.</translation>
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
        <translation>Statistiques des groupes</translation>
    </message>
    <message>
        <source>Winning Number Statistics</source>
        <translation>Statistiques des numéros gagnants</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Statistiques des tirages</translation>
    </message>
    <message>
        <source>Winning Number Pair Statistics</source>
        <translation>Statistiques des paires gagnantes</translation>
    </message>
    <message>
        <source>Winning Number Triads Statistics</source>
        <translation>Statistiques des triplets gagnants</translation>
    </message>
    <message>
        <source>Selected Lines</source>
        <translation>Grilles choisies</translation>
    </message>
    <message>
        <source>Lotto coupon</source>
        <translation>Bulletin de loto</translation>
    </message>
    <message>
        <source>Winning Number Pairs</source>
        <translation>Paires gagnantes</translation>
    </message>
    <message>
        <source>Winning Number Triads</source>
        <translation>Triplets gagnants</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Page %d</translation>
    </message>
    <message>
        <source> continued...</source>
        <translation> (suite)...</translation>
    </message>
    <message>
        <source>Tessor Filters : %s</source>
        <translation>Filtres Tessor : %s</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Boule</translation>
    </message>
    <message>
        <source>Total filters: %d</source>
        <translation>Total des filtres : %d</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Coupon  %d</source>
        <translation>Bulletin  %d</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; is designed to be printed
on paper size A4 in portrait orientation.</source>
        <translation>Le document « %s » est conçu pour être imprimé
sur papier A4 en orientation portrait.</translation>
    </message>
    <message>
        <source>Could not set printer abort procedure.</source>
        <translation>Impossible de définir la procédure d&apos;annulation de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Please enter a number, or pair of numbers,
between 1 and %d.</source>
        <translation>Veuillez saisir un nombre, ou une paire de nombres,
entre 1 et %d.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer is too small
to accommodate this image in landscape orientation.
Please reset to portrait orientation and try again.</source>
        <translation>Le format de papier choisi pour l&apos;imprimante est trop petit
pour cette image en orientation paysage.
Repassez en orientation portrait et réessayez.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer
is too small to accommodate this image.</source>
        <translation>Le format de papier choisi pour l&apos;imprimante
est trop petit pour cette image.</translation>
    </message>
    <message>
        <source>The coupon must have between 1 and %d boards.</source>
        <translation>Le bulletin doit avoir entre 1 et %d grilles.</translation>
    </message>
    <message>
        <source>Boards across must be between 1 and the number of boards.</source>
        <translation>Les grilles en largeur doivent être entre 1 et le nombre de grilles.</translation>
    </message>
    <message>
        <source>%d columns by %d rows hold only %d numbers; each board needs %d.</source>
        <translation>%d colonnes sur %d lignes ne contiennent que %d numéros ; chaque grille en demande %d.</translation>
    </message>
    <message>
        <source>Each distance must be between 0 and %d.</source>
        <translation>Chaque distance doit être entre 0 et %d.</translation>
    </message>
    <message>
        <source>This lottery has no coupon layout yet: the positions of its boards and numbers
on the paper coupon are missing. Enter them in &quot;Coupon Layout&quot;, then print again.</source>
        <translation>Cette loterie n&apos;a pas encore de disposition de bulletin : les positions de ses grilles et numéros
sur le bulletin papier manquent. Saisissez-les dans « Disposition du bulletin », puis réimprimez.</translation>
    </message>
    <message>
        <source>%d Horizontal</source>
        <translation>%d horizontale</translation>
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
        <translation>Dizaines</translation>
    </message>
    <message>
        <source>Dozens</source>
        <translation>Douzaines</translation>
    </message>
    <message>
        <source>&amp;Time allowed for each file:</source>
        <translation>&amp;Temps accordé par fichier :</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>The server did not send &quot;%s&quot; within %d seconds. Try again later.</source>
        <translation>Le serveur n’a pas envoyé « %s » en %d secondes. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server sent the request for &quot;%s&quot; on to &quot;%s&quot;, another server. It was not followed.</source>
        <translation>Le serveur a renvoyé la demande de « %s » vers « %s », un autre serveur. Ce renvoi n’a pas été suivi.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an http, https or file location.</source>
        <translation>« %s » n’est pas une adresse http, https ou de fichier.</translation>
    </message>
    <message>
        <source>The lottery file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Le fichier de loterie %s a été écrit par une version plus récente de ce programme et ne peut pas être lu par celle-ci.
Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,
which this version of the program cannot play yet.
The file has been left as it is.</source>
        <translation>Le fichier de loterie %s décrit une loterie de %d numéros sur %d avec %d numéros complémentaires,
que cette version du programme ne sait pas encore jouer.
Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The history file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>Le fichier d&apos;historique %s a été écrit par une version plus récente de ce programme et ne peut pas être lu par celle-ci.
Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The history file %s is not in the form this lottery&apos;s history is kept in.
The file has been left as it is.</source>
        <translation>Le fichier d&apos;historique %s n&apos;a pas la forme dans laquelle l&apos;historique de cette loterie est conservé.
Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program and is left as it is</source>
        <translation>il a été écrit par une version plus récente de ce programme et reste tel quel</translation>
    </message>
    <message>
        <source>it does not begin with the version line of its form and is left as it is</source>
        <translation>il ne commence pas par la ligne de version de sa forme et reste tel quel</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Uninstall Tessor</source>
        <translation>Désinstaller Tessor</translation>
    </message>
    <message>
        <source>Choose OK to remove Tessor from this computer</source>
        <translation>Choisissez OK pour supprimer Tessor de cet ordinateur</translation>
    </message>
    <message>
        <source>or choose exit to cancel Uninstall.</source>
        <translation>ou Quitter pour annuler la désinstallation.</translation>
    </message>
    <message>
        <source>Once OK is selected there will be no</source>
        <translation>Une fois OK choisi, il ne sera plus</translation>
    </message>
    <message>
        <source>further opportunity to stop the process</source>
        <translation>possible d&apos;arrêter la</translation>
    </message>
    <message>
        <source>of uninstalling Tessor files. </source>
        <translation>désinstallation des fichiers de Tessor. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Uninstall</source>
        <translation>Quitter la désinstallation</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Uninstall cannot be run from this directory.</source>
        <translation>La désinstallation ne peut pas être lancée depuis ce dossier.</translation>
    </message>
    <message>
        <source>The uninstall program cannot be run while
Tessor is running.</source>
        <translation>Le programme de désinstallation ne peut pas être lancé
pendant que Tessor est ouvert.</translation>
    </message>
    <message>
        <source>Tessor Removed</source>
        <translation>Tessor supprimé</translation>
    </message>
    <message>
        <source>Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, the menu entries and desktop launcher, and the filter file type.</source>
        <translation>Tessor a été supprimé de cet ordinateur : le programme, son aide et ses loteries de démonstration dans %s, les entrées de menu et le lanceur du bureau, et le type de fichier des filtres.</translation>
    </message>
    <message>
        <source>The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; run Untessor again once the file can be deleted.</source>
        <translation>La suppression s&apos;est arrêtée à %s, qui n&apos;a pas pu être supprimé (%s). Les fichiers suivants sont encore dans %s ; relancez Untessor quand le fichier pourra être supprimé.</translation>
    </message>
    <message>
        <source>Your data files were kept:</source>
        <translation>Vos fichiers de données ont été conservés :</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>No data files of yours were found in %s.</source>
        <translation>Aucun de vos fichiers de données n&apos;a été trouvé dans %s.</translation>
    </message>
    <message>
        <source>%d lottery file(s)</source>
        <translation>%d fichier(s) de loterie</translation>
    </message>
    <message>
        <source>%d history file(s)</source>
        <translation>%d fichier(s) d&apos;historique</translation>
    </message>
    <message>
        <source>%d filter file(s)</source>
        <translation>%d fichier(s) de filtres</translation>
    </message>
    <message>
        <source>%d line-set file(s)</source>
        <translation>%d fichier(s) de jeux de grilles</translation>
    </message>
    <message>
        <source>%d other file(s)</source>
        <translation>%d autre(s) fichier(s)</translation>
    </message>
</context>
</TS>
