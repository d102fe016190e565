<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Setup</name>
    <message>
        <source>Install Tessor</source>
        <translation>Instalar Tessor</translation>
    </message>
    <message>
        <source>Licence Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Installation Directory</source>
        <translation>Carpeta de instalación</translation>
    </message>
    <message>
        <source>Directory to install Tessor :</source>
        <translation>Carpeta donde instalar Tessor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit Install</source>
        <translation>Salir de la instalación</translation>
    </message>
    <message>
        <source>Disk Space Required</source>
        <translation>Espacio en disco necesario</translation>
    </message>
    <message>
        <source>This Tessor installation requires</source>
        <translation>Esta instalación de Tessor necesita</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>of disk space.</source>
        <translation>de espacio en disco.</translation>
    </message>
    <message>
        <source>The available space on drive</source>
        <translation>El espacio libre en la unidad</translation>
    </message>
    <message>
        <source>is</source>
        <translation>es de</translation>
    </message>
    <message>
        <source>Installing Files</source>
        <translation>Instalando archivos</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>Escribiendo:</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Este archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>&amp;Sí a todo</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>S&amp;í</translation>
    </message>
    <message>
        <source>An existing copy of Tessor has been detected.
It will be updated to the latest version.</source>
        <translation>Se ha detectado una copia existente de Tessor.
Se actualizará a la última versión.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Missing installation file: %s</source>
        <translation>Falta un archivo de instalación: %s</translation>
    </message>
    <message>
        <source>A drive must be specified.</source>
        <translation>Debe indicarse una unidad.</translation>
    </message>
    <message>
        <source>Failed to create directory %s.</source>
        <translation>No se pudo crear la carpeta %s.</translation>
    </message>
    <message>
        <source>Invalid drive: %s.</source>
        <translation>Unidad no válida: %s.</translation>
    </message>
    <message>
        <source>Tessor requires %s Mb free disk space.
The space available on this drive is only %s Mb.
Do you want to exit Setup?</source>
        <translation>Tessor necesita %s MB de espacio libre en disco.
El espacio disponible en esta unidad es solo de %s MB.
¿Desea salir de la instalación?</translation>
    </message>
    <message>
        <source>The files installed so far will be deleted if
you exit before the installation is complete.</source>
        <translation>Los archivos instalados hasta ahora se eliminarán si
sale antes de que termine la instalación.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: error de archivo: %s</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Error de archivo: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Un error desconocido ha impedido completar
correctamente una operación con el archivo %s.</translation>
    </message>
    <message>
        <source>Shortcut to %s</source>
        <translation>Acceso directo a %s</translation>
    </message>
    <message>
        <source>Uninstall %s</source>
        <translation>Desinstalar %s</translation>
    </message>
    <message>
        <source>%s Help</source>
        <translation>Ayuda de %s</translation>
    </message>
    <message>
        <source>Tessor Filter File</source>
        <translation>Archivo de filtros de Tessor</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Tessor has been installed in %s.</source>
        <translation>Tessor se ha instalado en %s.</translation>
    </message>
    <message>
        <source>Tessor in %s has been updated to this version.</source>
        <translation>Tessor en %s se ha actualizado a esta versión.</translation>
    </message>
    <message>
        <source>the applications menu (folder &quot;%s&quot;)</source>
        <translation>el menú de aplicaciones (carpeta «%s»)</translation>
    </message>
    <message>
        <source>, the Tessor launcher on the desktop</source>
        <translation>, el lanzador de Tessor en el escritorio</translation>
    </message>
    <message>
        <source>Start it from %s, or with the command %s.</source>
        <translation>Inícielo desde %s, o con la orden %s.</translation>
    </message>
    <message>
        <source>Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).</source>
        <translation>Sus loterías, historiales, filtros y juegos de apuestas se guardan en %s (en $TESSOR_HOME si está definido).</translation>
    </message>
    <message>
        <source>each user&apos;s ~/.local/share/Tessor</source>
        <translation>la carpeta ~/.local/share/Tessor de cada usuario</translation>
    </message>
    <message>
        <source>To remove Tessor, choose &quot;%s&quot; in the applications menu or run %s. Your data files are kept.</source>
        <translation>Para quitar Tessor, elija «%s» en el menú de aplicaciones o ejecute %s. Sus archivos de datos se conservan.</translation>
    </message>
    <message>
        <source>&amp;Start Tessor</source>
        <translation>&amp;Iniciar Tessor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Tessor</name>
    <message>
        <source>Winning Numbers</source>
        <translation>Números ganadores</translation>
    </message>
    <message>
        <source>Winning Bonus Numbers</source>
        <translation>Complementarios ganadores</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>P&amp;airs</source>
        <translation>P&amp;arejas</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>&amp;Parejas</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Tríos</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Estadística de la bola</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Aplicar a la bola</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Conjuntos ganadores</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>Conjunto &amp;anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Conjunto &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Añadir apuestas</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Incluir no más de</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>y al menos</translation>
    </message>
    <message>
        <source>Set &amp;1</source>
        <translation>Conjunto &amp;1</translation>
    </message>
    <message>
        <source>Set &amp;2</source>
        <translation>Conjunto &amp;2</translation>
    </message>
    <message>
        <source>Set &amp;3</source>
        <translation>Conjunto &amp;3</translation>
    </message>
    <message>
        <source>&amp;New Pair</source>
        <translation>&amp;Nueva pareja</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Nuevo &amp;trío</translation>
    </message>
    <message>
        <source>Select up to 5 bankers</source>
        <translation>Elija hasta 5 números fijos</translation>
    </message>
    <message>
        <source>If no bonus ball is selected, lines are built from the full range of bonus numbers.</source>
        <translation>Si no se elige ningún complementario, las apuestas se generan con toda la gama de complementarios.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteos</translation>
    </message>
    <message>
        <source>&amp;Copy Sets</source>
        <translation>&amp;Copiar conjuntos</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Guardar &amp;imagen...</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Guardar imagen del gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Error de archivo: %s</translation>
    </message>
    <message>
        <source>Zoom is offered for the numbers charts only: choose &quot;Numbers&quot; to zoom.</source>
        <translation>El zoom solo está disponible en los gráficos de números: elija «Números».</translation>
    </message>
    <message>
        <source>Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.</source>
        <translation>El zoom necesita que cada barra cuente al menos 2 y que las barras sean distintas: elija más sorteos.</translation>
    </message>
    <message>
        <source>Spreads the bars between the lowest and the highest count.</source>
        <translation>Reparte las barras entre el recuento menor y el mayor.</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Añadir una pareja de números</translation>
    </message>
    <message>
        <source>Add a Number Triad</source>
        <translation>Añadir un trío de números</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <translation>Introduzca un valor válido para esta lotería.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <translation>No se puede introducir dos veces el mismo número.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Draws still to process: %d</source>
        <translation>Sorteos pendientes de procesar: %d</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Cargar conjunto</translation>
    </message>
    <message>
        <source>Numbers
in set</source>
        <translation>Números
en el conjunto</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Botes
cubiertos</translation>
    </message>
    <message>
        <source>Draw history</source>
        <translation>Historial de sorteos</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Define hot filters</source>
        <translation>Definir filtros calientes</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter</source>
        <translation>Si han pasado N sorteos desde que un filtro</translation>
    </message>
    <message>
        <source>was last drawn, then it is &apos;Hot&apos; if N is</source>
        <translation>salió por última vez, es «caliente» si N</translation>
    </message>
    <message>
        <source>greater than expected by:</source>
        <translation>supera lo esperado en:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>por ciento.</translation>
    </message>
    <message>
        <source>Accept entries which fail up to</source>
        <translation>Aceptar apuestas que fallen hasta en</translation>
    </message>
    <message>
        <source>categories from</source>
        <translation>categorías de</translation>
    </message>
    <message>
        <source>Filters failed</source>
        <translation>Filtros no cumplidos</translation>
    </message>
    <message>
        <source>Jackpots</source>
        <translation>Botes</translation>
    </message>
    <message>
        <source>Filters
in set</source>
        <translation>Filtros
en el conjunto</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Cargar filtros</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Configurar...</translation>
    </message>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtros ganadores – Configuración</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Basar los filtros ganadores en</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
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
        <translation>Error al iniciar Tessor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Lottery line builder</source>
        <translation>Generador de apuestas de lotería</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Versión %s</translation>
    </message>
    <message>
        <source>Save changes to filter set
&apos;%s&apos; ?</source>
        <translation>¿Guardar los cambios del conjunto de filtros
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Load lines</source>
        <translation>Cargar apuestas</translation>
    </message>
    <message>
        <source>Loaded Filters</source>
        <translation>Filtros cargados</translation>
    </message>
    <message>
        <source>Save changes to line set
&apos;%s&apos; ?</source>
        <translation>¿Guardar los cambios del juego de apuestas
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>¿Guardar los cambios </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>The numbers drawn change, so the current lines no longer fit the lottery
and will be removed. Save the lines &apos;%s&apos; first?</source>
        <translation>La cantidad de números sorteados cambia, así que las apuestas actuales ya no sirven para la lotería
y se eliminarán. ¿Guardar antes las apuestas &apos;%s&apos;?</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The file has been set aside as %s; the lottery opens without them.</source>
        <translation>Los filtros y apuestas guardados de la última vez (%s) están dañados.
El archivo se ha apartado como %s; la lotería se abre sin ellos.</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The lottery opens without them.</source>
        <translation>Los filtros y apuestas guardados de la última vez (%s) están dañados.
La lotería se abre sin ellos.</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <translation>El servidor no responde desde hace 30 segundos.
Puede que esté ocupado. Puede esperar
una respuesta, o salir del programa ahora y volver a intentarlo más tarde.

Elija Sí para salir ahora.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>T&amp;ransferencia de archivos</translation>
    </message>
    <message>
        <source>Download Lotte&amp;ry Data</source>
        <translation>&amp;Descargar datos de loterías</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>&amp;Imprimir apuestas</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Imprimir estadísti&amp;cas</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltros</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>A&amp;puestas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Date F&amp;ormat</source>
        <translation>F&amp;ormato de fecha</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>Abrir lo&amp;tería</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Editar lotería</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>&amp;Nueva lotería</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Abrir arc&amp;hivo de filtros</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>Nuevo archivo de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>&amp;Exportar un archivo de trabajo</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importar un archivo de trabajo</translation>
    </message>
    <message>
        <source>&amp;Current Lottery Only</source>
        <translation>Solo la lotería &amp;actual</translation>
    </message>
    <message>
        <source>&amp;All Lotteries</source>
        <translation>&amp;Todas las loterías</translation>
    </message>
    <message>
        <source>&amp;New Lotteries</source>
        <translation>&amp;Nuevas loterías</translation>
    </message>
    <message>
        <source>Update &amp;Source...</source>
        <translation>&amp;Origen de los datos...</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Enviar a la im&amp;presora</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Enviar a un ar&amp;chivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>Asistente de inicio &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtros &amp;calientes y fríos</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Con&amp;juntos de números calientes</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>&amp;Quitar los filtros actuales</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Cargar conjunto de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>&amp;Eliminar conjunto de filtros</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Cargar juego de &amp;apuestas</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>E&amp;liminar juego de apuestas</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Guardar los filtros actuales</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Guardar las a&amp;puestas actuales</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Ed&amp;itor de apuestas</translation>
    </message>
    <message>
        <source>&amp;DD/MM/YYYY</source>
        <translation>&amp;DD/MM/AAAA</translation>
    </message>
    <message>
        <source>&amp;MM/DD/YYYY</source>
        <translation>&amp;MM/DD/AAAA</translation>
    </message>
    <message>
        <source>&amp;Line Analyser</source>
        <translation>&amp;Analizador de apuestas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>Números gan&amp;adores</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Filtros gana&amp;dores</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Ventana de f&amp;iltros</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Estadísticas de &amp;grupos</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Estadísticas de &amp;sorteos</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Estadísticas de &amp;números</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>&amp;Parejas de números</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>&amp;Tríos de números</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Im&amp;portar historial</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>E&amp;xportar historial</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Barra de herramientas &amp;estándar</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>&amp;Barra de herramientas de sorteos</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Índic&amp;e...</translation>
    </message>
    <message>
        <source>The &amp;Filters Window</source>
        <translation>La ventana de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;Working Files</source>
        <translation>Archivos de &amp;trabajo</translation>
    </message>
    <message>
        <source>&amp;Building Lines</source>
        <translation>&amp;Generar apuestas</translation>
    </message>
    <message>
        <source>The Line &amp;Analyser</source>
        <translation>El &amp;analizador de apuestas</translation>
    </message>
    <message>
        <source>The &amp;Line Editor</source>
        <translation>El ed&amp;itor de apuestas</translation>
    </message>
    <message>
        <source>&amp;Downloading Lottery Data</source>
        <translation>&amp;Descargar datos de loterías</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Visita guiada</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>Acerca de Tess&amp;or...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Abrir otra lotería</translation>
    </message>
    <message>
        <source>Change the settings and coupon layout of the current lottery</source>
        <translation>Cambiar los ajustes y el diseño del boleto de la lotería actual</translation>
    </message>
    <message>
        <source>Define a new lottery</source>
        <translation>Definir una lotería nueva</translation>
    </message>
    <message>
        <source>Use another filter file</source>
        <translation>Usar otro archivo de filtros</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Empezar un archivo de filtros nuevo</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Copiar un archivo de trabajo a otra carpeta</translation>
    </message>
    <message>
        <source>Copy a working file from another folder</source>
        <translation>Copiar un archivo de trabajo desde otra carpeta</translation>
    </message>
    <message>
        <source>Add past draws from a text file to the history</source>
        <translation>Añadir al historial sorteos pasados desde un archivo de texto</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Escribir los sorteos pasados en un archivo de texto</translation>
    </message>
    <message>
        <source>Download the latest results of the current lottery</source>
        <translation>Descargar los últimos resultados de la lotería actual</translation>
    </message>
    <message>
        <source>Download the latest results of every lottery held</source>
        <translation>Descargar los últimos resultados de todas las loterías guardadas</translation>
    </message>
    <message>
        <source>Download lotteries that are not held yet</source>
        <translation>Descargar loterías que aún no están guardadas</translation>
    </message>
    <message>
        <source>Choose the web server or folder lottery data are downloaded from</source>
        <translation>Elegir el servidor web o la carpeta de donde se descargan los datos de loterías</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Imprimir las apuestas actuales</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Escribir las apuestas actuales en un archivo de texto</translation>
    </message>
    <message>
        <source>Print these statistics</source>
        <translation>Imprimir estas estadísticas</translation>
    </message>
    <message>
        <source>Write these statistics to a text file</source>
        <translation>Escribir estas estadísticas en un archivo de texto</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Build lines in a few steps with the quick start wizard</source>
        <translation>Generar apuestas en pocos pasos con el asistente de inicio rápido</translation>
    </message>
    <message>
        <source>Load the hot, cold or neutral groups as filters</source>
        <translation>Cargar los grupos calientes, fríos o neutros como filtros</translation>
    </message>
    <message>
        <source>Load number sets from the clipboard</source>
        <translation>Cargar conjuntos de números desde el portapapeles</translation>
    </message>
    <message>
        <source>Remove every filter from the filters window</source>
        <translation>Quitar todos los filtros de la ventana de filtros</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Cargar un conjunto de filtros guardado</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Eliminar un conjunto de filtros guardado</translation>
    </message>
    <message>
        <source>Load a saved set of lines.</source>
        <translation>Cargar un juego de apuestas guardado.</translation>
    </message>
    <message>
        <source>Delete a previously saved set of lines.</source>
        <translation>Eliminar un juego de apuestas guardado antes.</translation>
    </message>
    <message>
        <source>Save the current filters as a filter set</source>
        <translation>Guardar los filtros actuales como conjunto de filtros</translation>
    </message>
    <message>
        <source>Save the current set of lines.</source>
        <translation>Guardar el juego de apuestas actual.</translation>
    </message>
    <message>
        <source>Edit the current set of lines.</source>
        <translation>Editar el juego de apuestas actual.</translation>
    </message>
    <message>
        <source>Show dates as day/month/year</source>
        <translation>Mostrar las fechas como día/mes/año</translation>
    </message>
    <message>
        <source>Show dates as month/day/year</source>
        <translation>Mostrar las fechas como mes/día/año</translation>
    </message>
    <message>
        <source>Open or close the line analyser</source>
        <translation>Abrir o cerrar el analizador de apuestas</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Ver y editar los sorteos pasados</translation>
    </message>
    <message>
        <source>Show how often each number has been drawn</source>
        <translation>Mostrar cuántas veces ha salido cada número</translation>
    </message>
    <message>
        <source>Find the filter sets that recent draws passed</source>
        <translation>Buscar los conjuntos de filtros que cumplieron los últimos sorteos</translation>
    </message>
    <message>
        <source>Bring the filters window to the front</source>
        <translation>Traer la ventana de filtros al frente</translation>
    </message>
    <message>
        <source>Bring the group statistics to the front</source>
        <translation>Traer las estadísticas de grupos al frente</translation>
    </message>
    <message>
        <source>Bring the draws statistics to the front</source>
        <translation>Traer las estadísticas de sorteos al frente</translation>
    </message>
    <message>
        <source>Bring the number statistics to the front</source>
        <translation>Traer las estadísticas de números al frente</translation>
    </message>
    <message>
        <source>Bring the number pair statistics to the front</source>
        <translation>Traer las estadísticas de parejas al frente</translation>
    </message>
    <message>
        <source>Bring the number triad statistics to the front</source>
        <translation>Traer las estadísticas de tríos al frente</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Organizar las ventanas una junto a otra</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Mostrar u ocultar la barra de herramientas estándar</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Mostrar u ocultar la barra de herramientas de sorteos</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Mostrar los temas de ayuda</translation>
    </message>
    <message>
        <source>Find a help topic by keyword</source>
        <translation>Buscar un tema de ayuda por palabra clave</translation>
    </message>
    <message>
        <source>Open this help topic</source>
        <translation>Abrir este tema de ayuda</translation>
    </message>
    <message>
        <source>Take a short tour of the program</source>
        <translation>Hacer una breve visita por el programa</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and copyright</source>
        <translation>Mostrar el nombre, la versión y el copyright del programa</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Usar:</translation>
    </message>
    <message>
        <source>Select Dates</source>
        <translation>Elegir fechas</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Sorteos del</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Total de sorteos:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Abrir lotería</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>About Tessor</source>
        <translation>Acerca de Tessor</translation>
    </message>
    <message>
        <source>Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.</source>
        <translation>Genera, reduce, comprueba e imprime apuestas para loterías de 5 o 6 números.</translation>
    </message>
    <message>
        <source>Tessor Help</source>
        <translation>Ayuda de Tessor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índic&amp;e</translation>
    </message>
    <message>
        <source>Guided Tour</source>
        <translation>Visita guiada</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>Send to File</source>
        <translation>Enviar a un archivo</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtros de usuario</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtros de números</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtros de distancias</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtros de grupos</translation>
    </message>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filtro	Descripción	Esp. cada	 Intervalos reales           </translation>
    </message>
    <message>
        <source>&amp;Build Lines</source>
        <translation>&amp;Generar apuestas</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Ver apuestas</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>Es&amp;tadísticas de apuestas</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>%s Filters: </source>
        <translation>%s filtros: </translation>
    </message>
    <message>
        <source>- 1 jackpot</source>
        <translation>- 1 bote</translation>
    </message>
    <message>
        <source>- %s jackpots</source>
        <translation>- %s botes</translation>
    </message>
    <message>
        <source>- 1 draw</source>
        <translation>- 1 sorteo</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s sorteos</translation>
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
        <translation>%s apuestas:</translation>
    </message>
    <message>
        <source>(%s)</source>
        <translation>(%s)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Last draw:</source>
        <translation>Último sorteo:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Drawn    Every           %</source>
        <translation>Salido   Cada            %</translation>
    </message>
    <message>
        <source>Draw History (all draws)</source>
        <translation>Historial de sorteos (todos los sorteos)</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Atrasado</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Último sorteo</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Editar filtros</translation>
    </message>
    <message>
        <source>All the filters have been selected in
category &quot;%s&quot;.

Remove these filters?</source>
        <translation>Se han elegido todos los filtros de la
categoría «%s».

¿Quitar estos filtros?</translation>
    </message>
    <message>
        <source>Building Lines...</source>
        <translation>Generando apuestas...</translation>
    </message>
    <message>
        <source>Checking %s lottery lines....</source>
        <translation>Comprobando %s apuestas de lotería....</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Apuestas coincidentes encontradas:</translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>Comprobando apuesta:</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Detener la generación</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opciones de generación</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Activar las opciones de generación avanzadas</translation>
    </message>
    <message>
        <source>&amp;Build reduced list</source>
        <translation>Generar una lista &amp;reducida</translation>
    </message>
    <message>
        <source>&amp;Only accept entries which pass all categories</source>
        <translation>&amp;Aceptar solo apuestas que cumplan todas las categorías</translation>
    </message>
    <message>
        <source>&amp;Accept entries which fail up to</source>
        <translation>&amp;Aceptar apuestas que fallen hasta en</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Conjuntos de números</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>Aceptar solo apuestas que cumplan todos los co&amp;njuntos</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Acep&amp;tar apuestas que fallen hasta en</translation>
    </message>
    <message>
        <source>number sets from</source>
        <translation>conjuntos de números de</translation>
    </message>
    <message>
        <source>Add at least one filter before building lines: double-click a category.</source>
        <translation>Añada al menos un filtro antes de generar apuestas: haga doble clic en una categoría.</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Opciones de generación avanzadas</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Basar la lista de apuestas en los filtros actuales</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>Generación &amp;normal</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Realizar una generación normal.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Listar las apuestas que no cumplen los filtros</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Listar todas las apuestas que no cumplen los filtros actuales.</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Combinar la nueva lista con las apuestas ya en memoria</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Aplicar los filtros solo a la lista actual</translation>
    </message>
    <message>
        <source>Keep only the lines in memory which pass the current filters.</source>
        <translation>Conservar en memoria solo las apuestas que cumplen los filtros actuales.</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Añadir las apuestas &amp;anteriores a la lista generada</translation>
    </message>
    <message>
        <source>Build a new list and add the lines already in memory to it.</source>
        <translation>Generar una lista nueva y añadirle las apuestas ya en memoria.</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Excluir de la generación las apuestas comunes</translation>
    </message>
    <message>
        <source>Build a new list without the lines already in memory, and keep
the lines in memory which the new list does not hold.</source>
        <translation>Generar una lista nueva sin las apuestas ya en memoria, y conservar
las apuestas en memoria que la lista nueva no contiene.</translation>
    </message>
    <message>
        <source>Logical equivalent: %s</source>
        <translation>Equivalente lógico: %s</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Line Set Reduction Setup</source>
        <translation>Configuración de la reducción de apuestas</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Reducción &amp;estándar</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Reducción &amp;óptima</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Si una apuesta de la lista completa gana el bote...</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Resultado garantizado en la lista reducida</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>con</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Optimizar para</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Mínimo de apuestas</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Máximos premios</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>N.º de pasadas</translation>
    </message>
    <message>
        <source>- single -</source>
        <translation>- una -</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Al menos 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Al menos 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Al menos 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Al menos 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Al menos 10</translation>
    </message>
    <message>
        <source>At least &amp;2</source>
        <translation>Al menos &amp;2</translation>
    </message>
    <message>
        <source>At least &amp;3</source>
        <translation>Al menos &amp;3</translation>
    </message>
    <message>
        <source>At least &amp;4</source>
        <translation>Al menos &amp;4</translation>
    </message>
    <message>
        <source>At least &amp;5</source>
        <translation>Al menos &amp;5</translation>
    </message>
    <message>
        <source>winning entries</source>
        <translation>apuestas premiadas</translation>
    </message>
    <message>
        <source>numbers correct</source>
        <translation>aciertos</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtro de historial</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>aceptar solo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>apuestas que coincidan en</translation>
    </message>
    <message>
        <source>numbers in the</source>
        <translation>números con los</translation>
    </message>
    <message>
        <source>currently selected draws.</source>
        <translation>sorteos elegidos actualmente.</translation>
    </message>
    <message>
        <source>User Defined %s</source>
        <translation>%s definido por el usuario</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Valor del filtro</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Save Filter Set</source>
        <translation>Guardar conjunto de filtros</translation>
    </message>
    <message>
        <source>Filter set title:</source>
        <translation>Título del conjunto de filtros:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;New filter set</source>
        <translation>&amp;Nuevo conjunto de filtros</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>&amp;Actualizar el conjunto actual</translation>
    </message>
    <message>
        <source>Select Filter Set</source>
        <translation>Elegir conjunto de filtros</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Nuevo archivo de filtros</translation>
    </message>
    <message>
        <source>Enter new file name:</source>
        <translation>Introduzca el nombre del archivo nuevo:</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Abrir archivo de filtros</translation>
    </message>
    <message>
        <source>Filter files of this lottery:</source>
        <translation>Archivos de filtros de esta lotería:</translation>
    </message>
    <message>
        <source>needs a list of lines</source>
        <translation>necesita una lista de apuestas</translation>
    </message>
    <message>
        <source>needs at least one draw</source>
        <translation>necesita al menos un sorteo</translation>
    </message>
    <message>
        <source>needs at least two draws</source>
        <translation>necesita al menos dos sorteos</translation>
    </message>
    <message>
        <source>needs more than 5 draws</source>
        <translation>necesita más de 5 sorteos</translation>
    </message>
    <message>
        <source>needs more than 10 draws</source>
        <translation>necesita más de 10 sorteos</translation>
    </message>
    <message>
        <source>needs at least one filter</source>
        <translation>necesita al menos un filtro</translation>
    </message>
    <message>
        <source>needs a saved filter set</source>
        <translation>necesita un conjunto de filtros guardado</translation>
    </message>
    <message>
        <source>needs a saved line set</source>
        <translation>necesita un juego de apuestas guardado</translation>
    </message>
    <message>
        <source>needs a second filter file</source>
        <translation>necesita un segundo archivo de filtros</translation>
    </message>
    <message>
        <source>waits for the build to end</source>
        <translation>espera a que termine la generación</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.</source>
        <translation>Para empezar, elija Filtros, Asistente de inicio rápido, o haga doble clic en una categoría para añadir un filtro. F1 para la ayuda.</translation>
    </message>
    <message>
        <source>To begin, double-click a category to add a filter. F1 for help.</source>
        <translation>Para empezar, haga doble clic en una categoría para añadir un filtro. F1 para la ayuda.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <source>Pages that mention &quot;%1&quot;</source>
        <translation>Páginas que mencionan «%1»</translation>
    </message>
    <message>
        <source>No page mentions &quot;%1&quot;.</source>
        <translation>Ninguna página menciona «%1».</translation>
    </message>
    <message>
        <source>Layout helper</source>
        <translation>Asistente de diseño</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Bloques:</translation>
    </message>
    <message>
        <source>Boards across:</source>
        <translation>Bloques en horizontal:</translation>
    </message>
    <message>
        <source>Board offset:</source>
        <translation>Desplazamiento de bloque:</translation>
    </message>
    <message>
        <source>x: from one board to the next one across; y: from one row of boards to the next one down.</source>
        <translation>x: de un bloque al siguiente en horizontal; y: de una fila de bloques a la siguiente hacia abajo.</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Number pitch:</source>
        <translation>Paso de números:</translation>
    </message>
    <message>
        <source>x: from one number to the next across; y: from one number to the next down.</source>
        <translation>x: de un número al siguiente en horizontal; y: de un número al siguiente hacia abajo.</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Orden de números:</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Fills in every number and board position of the board shown; each stays editable.</source>
        <translation>Rellena cada posición de número y de bloque del bloque mostrado; cada una sigue siendo editable.</translation>
    </message>
    <message>
        <source>Width, height of the printed mark.</source>
        <translation>Ancho, alto de la marca impresa.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Añadir sorteo</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Editar sorteo</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>E&amp;liminar sorteo</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalizar</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Editor de sorteos</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Combinación ganadora – Sorteo de la lotería</translation>
    </message>
    <message>
        <source>Draw:</source>
        <translation>Sorteo:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Complementario:</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>N.º de acertantes</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 complementarios acertados</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 complementario acertado</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 complementarios acertados</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Solo complementario</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Un acierto</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Un acierto + complementario</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Dos aciertos</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Dos aciertos + complementario</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Tres aciertos</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Tres aciertos + complementario</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Cuatro aciertos</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Cuatro aciertos + complementario</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Cinco aciertos</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Cinco aciertos + complementario</translation>
    </message>
    <message>
        <source>Lottery Settings</source>
        <translation>Ajustes de la lotería</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nombre de la lotería:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Main draw</source>
        <translation>Sorteo principal</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Bolas extraídas:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Varios sorteos al día</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>&amp;Jugar solo los días elegidos</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Complementarios</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Complementarios extraídos:</translation>
    </message>
    <message>
        <source>Bonus balls drawn from:</source>
        <translation>Complementarios extraídos de:</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Mismas bolas que el sorteo principal</translation>
    </message>
    <message>
        <source>Seperate set of bonus balls</source>
        <translation>Bolas aparte para los complementarios</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>N.º de bolas complementarias:</translation>
    </message>
    <message>
        <source>All %d numbers correct</source>
        <translation>Los %d números acertados</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 complementario acertado</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 complementarios acertados</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Otros premios</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>aciertos</translation>
    </message>
    <message>
        <source>numbers only</source>
        <translation>solo números</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 complementario</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 complementarios</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Símbolo de moneda:</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Poner delante del &amp;importe</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>Diseño del &amp;boleto</translation>
    </message>
    <message>
        <source>Coupon Layout</source>
        <translation>Diseño del boleto</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm.</source>
        <translation>Medidas del boleto en unidades de 0,1 mm.</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Introduzca las coordenadas en formato x, y. Marque los números
que están en el borde exterior del boleto.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Coordenadas de los números en cada bloque</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Bloque &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Complementarios</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordenadas de los bloques</translation>
    </message>
    <message>
        <source>Boards per coupon</source>
        <translation>Bloques por boleto</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Boleto</translation>
    </message>
    <message>
        <source>Coupon
size:</source>
        <translation>Tamaño
del boleto:</translation>
    </message>
    <message>
        <source>Top left
margins:</source>
        <translation>Márgenes sup.
e izq.:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Impresión de apuestas</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Bloque sólido</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>o carácter</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Número de boleto</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Imprimir el número de boleto</translation>
    </message>
    <message>
        <source>Set Draws to Play</source>
        <translation>Sorteos en los que jugar</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>Jugar &amp;todos los sorteos</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Jugar &amp;solo los sorteos elegidos</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Domingo</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Lunes</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Martes</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>Mi&amp;ércoles</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>&amp;Jueves</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>&amp;Viernes</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sábado</translation>
    </message>
    <message>
        <source>File to Copy</source>
        <translation>Archivo que copiar</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>Archivo de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>Archivo de &amp;historial</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>Archivo de &amp;lotería</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Archivo de a&amp;puestas</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <translation>Guardar archivo de trabajo como</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importar un archivo de trabajo</translation>
    </message>
    <message>
        <source>Working files (*%1)</source>
        <translation>Archivos de trabajo (*%1)</translation>
    </message>
    <message>
        <source>Import Result File - %1</source>
        <translation>Importar archivo de resultados – %1</translation>
    </message>
    <message>
        <source>Check how the file will be read: choose the column of each number where the guess is wrong.</source>
        <translation>Compruebe cómo se leerá el archivo: elija la columna de cada número donde la suposición sea errónea.</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Rows to skip at the top:</source>
        <translation>Filas que omitir al principio:</translation>
    </message>
    <message>
        <source>Date form:</source>
        <translation>Forma de fecha:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Number %1:</source>
        <translation>Número %1:</translation>
    </message>
    <message>
        <source>Bonus %1:</source>
        <translation>Complementario %1:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Columna %1: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Complementario</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Leído como</translation>
    </message>
    <message>
        <source>skipped (title or header)</source>
        <translation>omitida (título o encabezado)</translation>
    </message>
    <message>
        <source>new draw</source>
        <translation>sorteo nuevo</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>ya guardado</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows, as they will be read.</source>
        <translation>Las primeras %1 de %2 filas, tal como se leerán.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Result files (*.csv *.txt *.tsv)</source>
        <translation>Archivos de resultados (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Apuestas de lotería elegidas</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Comprobar apuestas</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>&amp;Ordenar lista</translation>
    </message>
    <message>
        <source>Sort Asc.</source>
        <translation>Orden asc.</translation>
    </message>
    <message>
        <source>Sort Desc.</source>
        <translation>Orden desc.</translation>
    </message>
    <message>
        <source>%d entries selected.</source>
        <translation>%d apuestas seleccionadas.</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Premios por apuesta en los últimos</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>sorteos</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Esperado:</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Line Editor</source>
        <translation>Editor de apuestas</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Número de apuestas:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Eliminar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>Co&amp;mprobar apuestas</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Cargar &amp;historial</translation>
    </message>
    <message>
        <source>The list of lines is too large to load into the line editor.
Do you want to open the line editor anyway?</source>
        <translation>La lista de apuestas es demasiado grande para el editor de apuestas.
¿Desea abrir el editor de todos modos?</translation>
    </message>
    <message>
        <source>Entry %s
is already included in the list.</source>
        <translation>La apuesta %s
ya está incluida en la lista.</translation>
    </message>
    <message>
        <source>Do you want to remove all the lines?</source>
        <translation>¿Desea quitar todas las apuestas?</translation>
    </message>
    <message>
        <source>Lottery Entry</source>
        <translation>Apuesta de lotería</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Apuesta:</translation>
    </message>
    <message>
        <source>Select Line Format</source>
        <translation>Elegir formato de apuesta</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Separados por &amp;comas</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Separados por &amp;guiones</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Separados por &amp;espacios</translation>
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
        <translation>Guardar juego de apuestas</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Título del juego de apuestas:</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Nuevo juego de apuestas</translation>
    </message>
    <message>
        <source>Select Line Set</source>
        <translation>Elegir juego de apuestas</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Imprimir apuestas</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>¿Desea imprimir las apuestas en formato de texto,
o directamente en boletos?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Formato de &amp;texto</translation>
    </message>
    <message>
        <source>Printing Coupons</source>
        <translation>Imprimiendo boletos</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>Imprimiendo apuestas</translation>
    </message>
    <message>
        <source>Total: %d coupons.</source>
        <translation>Total: %d boletos.</translation>
    </message>
    <message>
        <source>Total: %d pages.</source>
        <translation>Total: %d páginas.</translation>
    </message>
    <message>
        <source>Print:</source>
        <translation>Imprimir:</translation>
    </message>
    <message>
        <source>Print pages:</source>
        <translation>Imprimir páginas:</translation>
    </message>
    <message>
        <source>To print a single coupon enter the coupon number.</source>
        <translation>Para imprimir un solo boleto, introduzca su número.</translation>
    </message>
    <message>
        <source>To print a range of coupons enter the start and end</source>
        <translation>Para imprimir un intervalo de boletos, introduzca el primer y el último</translation>
    </message>
    <message>
        <source>coupon numbers, e.g. 12, 24.</source>
        <translation>número, p. ej. 12, 24.</translation>
    </message>
    <message>
        <source>To print a single page enter the page number.</source>
        <translation>Para imprimir una sola página, introduzca su número.</translation>
    </message>
    <message>
        <source>To print a range of pages enter the start and end</source>
        <translation>Para imprimir un intervalo de páginas, introduzca la primera y la última</translation>
    </message>
    <message>
        <source>page numbers, e.g. 12, 24.</source>
        <translation>página, p. ej. 12, 24.</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimir &amp;todo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message>
        <source>to &apos;%s&apos; on &apos;%s&apos;.</source>
        <translation>a «%s» en «%s».</translation>
    </message>
    <message>
        <source>Printing bar chart</source>
        <translation>Imprimiendo gráfico de barras</translation>
    </message>
    <message>
        <source>Print Preview - %s</source>
        <translation>Vista previa de impresión – %s</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>of %d</source>
        <translation>de %d</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Show one page</source>
        <translation>Mostrar una página</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Mostrar páginas enfrentadas</translation>
    </message>
    <message>
        <source>Show all pages</source>
        <translation>Mostrar todas las páginas</translation>
    </message>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Configurar impresión de boletos</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Reverse print</source>
        <translation>Impresión &amp;invertida</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Márgenes superior e izquierdo</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Margen x bloque principal:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Margen y bloque principal:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Margen x complementarios:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Margen y complementarios:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Márgenes de la impresora</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Margen superior:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Margen lateral:</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Averiguar márgenes de impresión</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Impresión de &amp;prueba</translation>
    </message>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Averiguar los márgenes de la impresora</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line</source>
        <translation>Elija Aceptar para imprimir una línea vertical y otra horizontal</translation>
    </message>
    <message>
        <source>in the top left corner of a blank sheet of paper.</source>
        <translation>en la esquina superior izquierda de una hoja en blanco.</translation>
    </message>
    <message>
        <source>The top printer margin is the distance between the</source>
        <translation>El margen superior de la impresora es la distancia entre el</translation>
    </message>
    <message>
        <source>top of the paper and the horizontal line.</source>
        <translation>borde superior del papel y la línea horizontal.</translation>
    </message>
    <message>
        <source>The side printer margin is the distance between the</source>
        <translation>El margen lateral de la impresora es la distancia entre el</translation>
    </message>
    <message>
        <source>side of the paper and the vertical line.</source>
        <translation>borde lateral del papel y la línea vertical.</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Todas las medidas están en unidades de 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>Garantía &amp;reducida</translation>
    </message>
    <message>
        <source>Line Set Statistics</source>
        <translation>Estadísticas del juego de apuestas</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Apuestas premiadas</translation>
    </message>
    <message>
        <source>Winning Entries</source>
        <translation>Apuestas premiadas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Ver sorteo</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analizador de apuestas</translation>
    </message>
    <message>
        <source>Analyse the properties of a line.</source>
        <translation>Analizar las propiedades de una apuesta.</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>Apuesta al &amp;azar</translation>
    </message>
    <message>
        <source>Draws read: %d</source>
        <translation>Sorteos leídos: %d</translation>
    </message>
    <message>
        <source>Update Source</source>
        <translation>Origen de los datos</translation>
    </message>
    <message>
        <source>Lottery data are downloaded from this location. It is the address of a web server (http:// or https://) or of a folder (file://) that holds the index file updates/updates.txt.</source>
        <translation>Los datos de loterías se descargan desde esta ubicación. Es la dirección de un servidor web (http:// o https://) o de una carpeta (file://) que contiene el archivo de índice updates/updates.txt.</translation>
    </message>
    <message>
        <source>&amp;Bundled Source</source>
        <translation>Origen &amp;incluido</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Asistente de inicio rápido</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Tessor lists sets of winning group filters, based on an</source>
        <translation>Tessor muestra conjuntos de filtros de grupos ganadores, basados en un</translation>
    </message>
    <message>
        <source>analysis of past results.</source>
        <translation>análisis de los resultados anteriores.</translation>
    </message>
    <message>
        <source>These filter sets can be a useful starting point for developing</source>
        <translation>Estos conjuntos de filtros pueden ser un buen punto de partida para crear</translation>
    </message>
    <message>
        <source>a set of filters. They can be accessed from the tool bar or</source>
        <translation>un conjunto de filtros. Se accede a ellos desde la barra de herramientas o</translation>
    </message>
    <message>
        <source>from the Filters menu.</source>
        <translation>desde el menú Filtros.</translation>
    </message>
    <message>
        <source>Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.</source>
        <translation>Otra opción es elegir filtros «calientes» o «fríos».</translation>
    </message>
    <message>
        <source>These can be accessed from the Filters menu.</source>
        <translation>Se accede a ellos desde el menú Filtros.</translation>
    </message>
    <message>
        <source>Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Haga clic en el botón «Cargar» para cargar filtros de grupos.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of</source>
        <translation>A continuación, puede crear más filtros basados en conjuntos de</translation>
    </message>
    <message>
        <source>numbers.</source>
        <translation>números.</translation>
    </message>
    <message>
        <source>One way of doing this is to select numbers by placing the</source>
        <translation>Una forma de hacerlo es elegir números situando el</translation>
    </message>
    <message>
        <source>mouse cursor over the bar corresponding to the required</source>
        <translation>puntero del ratón sobre la barra del número</translation>
    </message>
    <message>
        <source>number and clicking the left mouse button.</source>
        <translation>deseado y haciendo clic con el botón izquierdo.</translation>
    </message>
    <message>
        <source>Or you can use of the &quot;Winning Number Set&quot; feature to</source>
        <translation>O puede usar la función «Conjunto de números ganadores»</translation>
    </message>
    <message>
        <source>generate a set of numbers for you.</source>
        <translation>para que genere un conjunto de números.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the</source>
        <translation>Ahora tiene algunos filtros de grupos y de números cargados en el</translation>
    </message>
    <message>
        <source>Line Builder.</source>
        <translation>generador de apuestas.</translation>
    </message>
    <message>
        <source>Go back to add more filters if you want to.</source>
        <translation>Vuelva atrás si desea añadir más filtros.</translation>
    </message>
    <message>
        <source>The next step is to run the Line Builder to generate a list of</source>
        <translation>El siguiente paso es ejecutar el generador de apuestas para obtener una lista de</translation>
    </message>
    <message>
        <source>possible lottery entries based on these filters.</source>
        <translation>apuestas posibles basadas en estos filtros.</translation>
    </message>
    <message>
        <source>You may find that the Line Builder has found no lines which</source>
        <translation>Puede que el generador no haya encontrado ninguna apuesta que</translation>
    </message>
    <message>
        <source>match your filters, or it may have found a much larger number</source>
        <translation>cumpla sus filtros, o que haya encontrado muchas más</translation>
    </message>
    <message>
        <source>than you could possibly want.</source>
        <translation>de las que podría querer.</translation>
    </message>
    <message>
        <source>The next 2 screens describe ways of dealing with these</source>
        <translation>Las 2 pantallas siguientes describen cómo tratar estos</translation>
    </message>
    <message>
        <source>outcomes.</source>
        <translation>resultados.</translation>
    </message>
    <message>
        <source>No lines found:</source>
        <translation>No se encontraron apuestas:</translation>
    </message>
    <message>
        <source>     - change the build options to accept lines which fail</source>
        <translation>     - cambie las opciones de generación para aceptar apuestas que</translation>
    </message>
    <message>
        <source>        one or more  filters.</source>
        <translation>        no cumplan uno o más filtros.</translation>
    </message>
    <message>
        <source>     - go back and change your number sets.</source>
        <translation>     - vuelva atrás y cambie sus conjuntos de números.</translation>
    </message>
    <message>
        <source>     - go back and choose new group filters.</source>
        <translation>     - vuelva atrás y elija otros filtros de grupos.</translation>
    </message>
    <message>
        <source>Too many lines found:</source>
        <translation>Se encontraron demasiadas apuestas:</translation>
    </message>
    <message>
        <source>     - select &quot;Reduce&quot; to reduce the list size - the Help file</source>
        <translation>     - elija «Reducir» para acortar la lista; la ayuda</translation>
    </message>
    <message>
        <source>        explains the features available and how to use them.</source>
        <translation>        explica las funciones disponibles y cómo usarlas.</translation>
    </message>
    <message>
        <source>     - check &quot;Build reduced list&quot; in the build options and</source>
        <translation>     - marque «Generar una lista reducida» en las opciones</translation>
    </message>
    <message>
        <source>        rebuild the list.</source>
        <translation>        y vuelva a generar la lista.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you</source>
        <translation>Cuando esté satisfecho con su lista de apuestas, puede</translation>
    </message>
    <message>
        <source>can test them to see how they would have performed if you</source>
        <translation>comprobar qué resultado habrían tenido si las hubiera</translation>
    </message>
    <message>
        <source>had entered them in earlier draws.</source>
        <translation>jugado en sorteos anteriores.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>¡Buena suerte!</translation>
    </message>
    <message>
        <source>Group Filters</source>
        <translation>Filtros de grupos</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtros &amp;calientes/fríos</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Filtros ganadores</translation>
    </message>
    <message>
        <source>You can use the Winning Filters tool or Hot or Cold filters to load a set of group</source>
        <translation>Puede usar la herramienta Filtros ganadores o los filtros calientes o fríos para cargar un conjunto de</translation>
    </message>
    <message>
        <source>filters.</source>
        <translation>filtros de grupos.</translation>
    </message>
    <message>
        <source>The Winning Filters tool lets you select filters based on an analysis of the filters</source>
        <translation>La herramienta Filtros ganadores le permite elegir filtros según un análisis de los filtros</translation>
    </message>
    <message>
        <source>which have done best in past lottery draws.</source>
        <translation>que mejor han funcionado en sorteos anteriores.</translation>
    </message>
    <message>
        <source>Hot and cold filters are based on an analysis of how recently each filter has</source>
        <translation>Los filtros calientes y fríos se basan en un análisis de cuándo apareció por última vez</translation>
    </message>
    <message>
        <source>occured in a lottery draw, compared with statistical expectations.</source>
        <translation>cada filtro en un sorteo, comparado con lo que cabe esperar estadísticamente.</translation>
    </message>
    <message>
        <source>Select a winning filters set and click</source>
        <translation>Elija un conjunto de filtros ganadores y haga clic en</translation>
    </message>
    <message>
        <source>&quot;Load Filters&quot;.</source>
        <translation>«Cargar filtros».</translation>
    </message>
    <message>
        <source>To load nothing,</source>
        <translation>Para no cargar nada,</translation>
    </message>
    <message>
        <source>click &quot;Close&quot;.</source>
        <translation>haga clic en «Cerrar».</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at</source>
        <translation>Elija algunos números con el ratón. Use «Incluir no más de .. y al</translation>
    </message>
    <message>
        <source>least&quot; controls to specify how many of your selected numbers</source>
        <translation>menos» para indicar cuántos de los números elegidos</translation>
    </message>
    <message>
        <source>to include in your entries.</source>
        <translation>deben incluir sus apuestas.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click</source>
        <translation>Haga clic en «Conjunto siguiente» y «Conjuntos ganadores». Elija un conjunto, haga clic en</translation>
    </message>
    <message>
        <source>&quot;Load Set&quot; (the list closes). Set the &quot;Include ..</source>
        <translation>«Cargar conjunto» (la lista se cierra). Ponga «Incluir no más de ..</translation>
    </message>
    <message>
        <source>at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>y al menos» en 6 - 2 y haga clic en «Aceptar».</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idio&amp;ma</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Choose the language of the menus and dialogs (from the next start)</source>
        <translation>Elegir el idioma de los menús y diálogos (desde el próximo inicio)</translation>
    </message>
    <message>
        <source>The language changes the next time Tessor starts.</source>
        <translation>El idioma cambiará la próxima vez que se inicie Tessor.</translation>
    </message>
    <message>
        <source>The help pages are written in English only. The names of menus and buttons they mention are
the English ones; the program shows them in your language.</source>
        <translation>Las páginas de ayuda solo están en inglés. Los menús y botones que mencionan llevan
su nombre en inglés; el programa los muestra en su idioma.</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Cargar
filtros
de grupos</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Cargar
filtros
de números</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Generar
apuestas
de lotería</translation>
    </message>
    <message>
        <source>Line
Builder
options</source>
        <translation>Opciones
del generador
de apuestas</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Reducir
apuestas
de lotería</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Comprobar
apuestas
</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file will be deleted and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Los datos del archivo de lotería %s están dañados.
El archivo se eliminará; puede obtener una copia nueva
eligiendo
&apos;Update Results&apos;, &apos;All Lotteries&apos;
en el menú Archivo.</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <translation>No se pudo abrir el archivo %s para guardar los datos de la lotería.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <translation>El archivo de historial está dañado.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: error de archivo: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Un error desconocido ha impedido completar
correctamente una operación con el archivo %s.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <translation>Un error desconocido ha impedido completar
correctamente una operación con un archivo.</translation>
    </message>
    <message>
        <source>The file %s is being changed by another program.
Select Retry to try again or Cancel to leave it as it is.</source>
        <translation>Otro programa está modificando el archivo %s.
Elija Reintentar para volver a intentarlo o Cancelar para dejarlo como está.</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Bote acumulado</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <translation>Último sorteo</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <translation>Últimos %3d sorteos</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <translation>Los %d sorteos</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <translation>%d bolas, %d números</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <translation>%d bolas + 1 complementario, %d números</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <translation>%d bolas + 2 complementarios, %d números</translation>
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
        <translation>Los filtros ganadores de esta lotería se calcularán con
los últimos %d sorteos. Este cálculo puede tardar
mucho.

¿Desea restablecer la base de este cálculo
a los últimos 50 sorteos?</translation>
    </message>
    <message>
        <source>Missing Lottery History</source>
        <translation>Falta el historial de la lotería</translation>
    </message>
    <message>
        <source>The history data for this lottery is missing. It can be downloaded</source>
        <translation>Falta el historial de esta lotería. Se puede descargar</translation>
    </message>
    <message>
        <source>&amp;Download History Data Now</source>
        <translation>&amp;Descargar el historial ahora</translation>
    </message>
    <message>
        <source>Download &amp;Later</source>
        <translation>Descargar &amp;más tarde</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not the name of a file in the working folder.</source>
        <translation>«%s» no es el nombre de un archivo de la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>The lottery file %s names itself as its history file.</source>
        <translation>El archivo de lotería %s se nombra a sí mismo como archivo de historial.</translation>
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
        <translation>d es el número del sorteo del día,
</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Los datos de lotería se pueden importar de un archivo de texto con el formato siguiente:

%s%s n1 n2 n3 n4 n5 n6

donde %s es la fecha del sorteo,
%sy n1, n2... son los números sorteados.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Los datos de lotería se pueden importar de un archivo de texto con el formato siguiente:

%s%s n1 n2 n3 n4 n5

donde %s es la fecha del sorteo,
%sy n1, n2... son los números sorteados.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn,
and Bn is the bonus number.</source>
        <translation>Los datos de lotería se pueden importar de un archivo de texto con el formato siguiente:

%s%s n1 n2 n3 n4 n5 n6 Bn

donde %s es la fecha del sorteo,
%sn1, n2... son los números sorteados
y Bn es el complementario.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn is the bonus number.</source>
        <translation>Los datos de lotería se pueden importar de un archivo de texto con el formato siguiente:

%s%s n1 n2 n3 n4 n5 Bn

donde %s es la fecha del sorteo,
%sn1, n2... son los números sorteados
y Bn es el complementario.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn1 and Bn2 are the bonus numbers.</source>
        <translation>Los datos de lotería se pueden importar de un archivo de texto con el formato siguiente:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

donde %s es la fecha del sorteo,
%sn1, n2... son los números sorteados
y Bn1 y Bn2 son los complementarios.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 B1 B2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and B1 and B2 are the bonus numbers.</source>
        <translation>Los datos de lotería se pueden importar de un archivo de texto con el formato siguiente:

%s%s n1 n2 n3 n4 n5 B1 B2

donde %s es la fecha del sorteo,
%sn1, n2... son los números sorteados
y B1 y B2 son los complementarios.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <translation>Importar de un archivo de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt) |*.txt||</source>
        <translation>Text files (*.txt) |*.txt||</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <translation>No puede introducir un resultado para una fecha futura.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La línea:

%s
tiene una fecha no válida y se omitirá.
Elija Aceptar para continuar o Cancelar para interrumpir la importación.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La línea:

%s
contiene números no válidos y se omitirá.
Elija Aceptar para continuar o Cancelar para interrumpir la importación.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>La línea:

%s
contiene importes de premios no válidos y se omitirá.
Elija Aceptar para continuar o Cancelar para interrumpir la importación.</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <translation>El archivo %s contiene dos entradas para

%s

Corrija este error y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Duplicate Date</source>
        <translation>Fecha duplicada</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <translation>Ya existe una entrada para %s.</translation>
    </message>
    <message>
        <source>&amp;Accept the new entry</source>
        <translation>&amp;Aceptar la entrada nueva</translation>
    </message>
    <message>
        <source>Accept all &amp;duplicate entries</source>
        <translation>Aceptar todas las entradas &amp;duplicadas</translation>
    </message>
    <message>
        <source>&amp;Reject all duplicate entrties</source>
        <translation>&amp;Rechazar todas las entradas duplicadas</translation>
    </message>
    <message>
        <source>&amp;Cancel history import</source>
        <translation>&amp;Cancelar la importación del historial</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <translation>Datos importados de %d sorteos de lotería.</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <translation>¿Eliminar la entrada del %s?</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <translation>El año debe introducirse con 4 cifras.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <translation>No se pueden guardar resultados anteriores al 1 de enero de 1960.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <translation>Introduzca una fecha válida en el formato elegido.</translation>
    </message>
    <message>
        <source>Please enter values below 100,000,000.</source>
        <translation>Introduzca valores inferiores a 100,000,000.</translation>
    </message>
    <message>
        <source>There is no entry for %s.</source>
        <translation>No hay ninguna entrada para %s.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <translation>Introduzca el nombre de la lotería.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <translation>Este nombre de lotería ya está en uso.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <translation>Introduzca el nombre del archivo de lotería.</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <translation>Ha indicado que la lotería usa complementarios,
pero no ha elegido ninguna combinación ganadora
con complementario.
</translation>
    </message>
    <message>
        <source>A coordinate is missing for number %d.</source>
        <translation>Falta una coordenada del número %d.</translation>
    </message>
    <message>
        <source>Invalid value for boards per coupon (%d).</source>
        <translation>Valor no válido de bloques por boleto (%d).</translation>
    </message>
    <message>
        <source>Data for Block y is missing.</source>
        <translation>Falta el valor y del bloque.</translation>
    </message>
    <message>
        <source>Data for TopLeftMargins.y is missing.</source>
        <translation>Falta el valor y de los márgenes superior e izquierdo.</translation>
    </message>
    <message>
        <source>Data for CouponDimensions.y is missing.</source>
        <translation>Falta el valor y de las medidas del boleto.</translation>
    </message>
    <message>
        <source>Data for CouponNumber.y is missing.</source>
        <translation>Falta el valor y del número de boleto.</translation>
    </message>
    <message>
        <source>A lottery file %s already exists.</source>
        <translation>Ya existe un archivo de lotería %s.</translation>
    </message>
    <message>
        <source>The name of the lottery file can have at most 8 characters.</source>
        <translation>El nombre del archivo de lotería puede tener como máximo 8 caracteres.</translation>
    </message>
    <message>
        <source>%d of the draws held for this lottery do not fit these settings.
The settings have not been changed.</source>
        <translation>%d de los sorteos de esta lotería no encajan con estos ajustes.
Los ajustes no se han cambiado.</translation>
    </message>
    <message>
        <source>You cannot copy a file to itself.</source>
        <translation>No se puede copiar un archivo sobre sí mismo.</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <translation>Confirmar el reemplazo del archivo</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <translation>Reemplazar el archivo:</translation>
    </message>
    <message>
        <source>With file:</source>
        <translation>Por el archivo:</translation>
    </message>
    <message>
        <source>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</source>
        <translation>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <translation>El archivo %s se ha copiado en %s.</translation>
    </message>
    <message>
        <source>File %s has been copied to the Tessor working directory.</source>
        <translation>El archivo %s se ha copiado en la carpeta de trabajo de Tessor.</translation>
    </message>
    <message>
        <source>File %s belongs to the lottery in use and cannot be replaced now.
Open another lottery first.</source>
        <translation>El archivo %s pertenece a la lotería en uso y no se puede reemplazar ahora.
Abra antes otra lotería.</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file has been renamed %s and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Los datos del archivo de lotería %s están dañados.
El archivo se ha renombrado como %s; puede obtener una copia nueva
eligiendo
&apos;Update Results&apos;, &apos;All Lotteries&apos;
en el menú Archivo.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery that this program cannot use.
The file has been left as it is.</source>
        <translation>El archivo de lotería %s describe una lotería que este programa no puede usar.
El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Draws added: %d</source>
        <translation>Sorteos añadidos: %d</translation>
    </message>
    <message>
        <source>Already held (left as they are): %d</source>
        <translation>Ya guardados (sin cambios): %d</translation>
    </message>
    <message>
        <source>Rows skipped: %d</source>
        <translation>Filas omitidas: %d</translation>
    </message>
    <message>
        <source>    row %d: %s</source>
        <translation>    fila %d: %s</translation>
    </message>
    <message>
        <source>    [%d more]</source>
        <translation>    [%d más]</translation>
    </message>
    <message>
        <source>Nothing was imported; the history is unchanged.</source>
        <translation>No se ha importado nada; el historial no ha cambiado.</translation>
    </message>
    <message>
        <source>The history could not be saved; it is unchanged.</source>
        <translation>No se pudo guardar el historial; no ha cambiado.</translation>
    </message>
    <message>
        <source>bad date</source>
        <translation>fecha no válida</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>número fuera de rango</translation>
    </message>
    <message>
        <source>repeated number</source>
        <translation>número repetido</translation>
    </message>
    <message>
        <source>too few numbers</source>
        <translation>faltan números</translation>
    </message>
    <message>
        <source>duplicate date</source>
        <translation>fecha duplicada</translation>
    </message>
    <message>
        <source>bad prize amount</source>
        <translation>importe de premio no válido</translation>
    </message>
    <message>
        <source>The file holds no rows to read.</source>
        <translation>El archivo no contiene filas que leer.</translation>
    </message>
    <message>
        <source>No column of the file holds draw dates.</source>
        <translation>Ninguna columna del archivo contiene fechas de sorteo.</translation>
    </message>
    <message>
        <source>The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.</source>
        <translation>Las fechas se pueden leer como DD/MM/YYYY o como MM/DD/YYYY: elija la forma de fecha.</translation>
    </message>
    <message>
        <source>The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.</source>
        <translation>El archivo tiene pocas columnas de números: esta lotería sortea %d números y %d complementarios.</translation>
    </message>
    <message>
        <source>No row of the file could be read as a draw.</source>
        <translation>Ninguna fila del archivo se pudo leer como un sorteo.</translation>
    </message>
    <message>
        <source>Inner/Outer data is not available for this lottery.
This filter can only be used when data on the
coupon layout has been entered.</source>
        <translation>Los datos de interior/exterior no están disponibles para esta lotería.
Este filtro solo se puede usar cuando se han introducido
los datos del diseño del boleto.</translation>
    </message>
    <message>
        <source>Data on previous draws is not available.</source>
        <translation>Los datos de sorteos anteriores no están disponibles.</translation>
    </message>
    <message>
        <source>A Bankers filter could not be added
as a Bankers filter already exists.</source>
        <translation>No se pudo añadir un filtro de números fijos
porque ya existe uno.</translation>
    </message>
    <message>
        <source>A Bonus Balls filter could not be added
as a Bonus Balls filter already exists.</source>
        <translation>No se pudo añadir un filtro de complementarios
porque ya existe uno.</translation>
    </message>
    <message>
        <source>You must select at least 2 bonus balls.</source>
        <translation>Debe elegir al menos 2 complementarios.</translation>
    </message>
    <message>
        <source>Number Pair filters are limited to a maximum of 3. In consequence,
%d Number Pair filters(s) could not be added.</source>
        <translation>Los filtros de parejas de números están limitados a 3. Por ello,
no se pudieron añadir %d filtro(s) de parejas.</translation>
    </message>
    <message>
        <source>Number Triad filters are limited to a maximum of 3. In consequence,
%d Number Triad filter(s) could not be added.</source>
        <translation>Los filtros de tríos de números están limitados a 3. Por ello,
no se pudieron añadir %d filtro(s) de tríos.</translation>
    </message>
    <message>
        <source>This number pair has already been selected.</source>
        <translation>Esta pareja de números ya se ha elegido.</translation>
    </message>
    <message>
        <source>This number triad has already been selected.</source>
        <translation>Este trío de números ya se ha elegido.</translation>
    </message>
    <message>
        <source>One or more &quot;%s&quot; user filters are currently in use.
These must be removed before you can edit this filter.</source>
        <translation>Uno o más filtros de usuario «%s» están en uso.
Debe quitarlos antes de poder editar este filtro.</translation>
    </message>
    <message>
        <source>A &quot;%s&quot; user filter cannot be loaded
because no filter of this type is currently defined.</source>
        <translation>No se puede cargar un filtro de usuario «%s»
porque no hay definido ningún filtro de este tipo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this filter?</source>
        <translation>¿Seguro que desea eliminar este filtro?</translation>
    </message>
    <message>
        <source>User defined - %s</source>
        <translation>Definido por el usuario - %s</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Impares - Pares</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Bajos - Altos</translation>
    </message>
    <message>
        <source>Outer - Inner</source>
        <translation>Exterior - Interior</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivos</translation>
    </message>
    <message>
        <source>Width of Line</source>
        <translation>Amplitud de la apuesta</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Suma de la apuesta</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Última cifra</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Suma de cifras</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Con el último sorteo</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <translation>1.º a 2.º</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2.º a 3.º</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3.º a 4.º</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4.º a 5.º</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5.º a 6.º</translation>
    </message>
    <message>
        <source>Bankers</source>
        <translation>Números fijos</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Conjuntos de números</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Parejas de números</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Tríos de números</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Complementarios</translation>
    </message>
    <message>
        <source>This title has already been used.</source>
        <translation>Este título ya se ha usado.</translation>
    </message>
    <message>
        <source>A filter set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>El título de un conjunto de filtros no puede contener «]» ni caracteres de control.</translation>
    </message>
    <message>
        <source>This filter file contains no usable filter sets. This may
be because it contains filter sets designed for use by
lotteries in which the number of balls drawn is different
from the current lottery.</source>
        <translation>Este archivo de filtros no contiene conjuntos utilizables. Puede
que contenga conjuntos pensados para
loterías que sortean un número de bolas distinto
del de la lotería actual.</translation>
    </message>
    <message>
        <source>Filter set &quot;%s&quot; in file &quot;%s&quot;
is not valid for the current lottery.</source>
        <translation>El conjunto de filtros «%s» del archivo «%s»
no es válido para la lotería actual.</translation>
    </message>
    <message>
        <source>You already have some filters loaded. Do you want
to replace these filters or add to them?</source>
        <translation>Ya tiene filtros cargados. ¿Desea
reemplazarlos o añadir a ellos?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>This filter set contains %d Inner/Outer filter(s) which cannot
be loaded because Inner/Outer data is not available for
this lottery..</source>
        <translation>Este conjunto contiene %d filtro(s) de interior/exterior que no se
pueden cargar porque los datos de interior/exterior no están
disponibles para esta lotería.</translation>
    </message>
    <message>
        <source>Delete filter set:  &quot;%s&quot;?</source>
        <translation>¿Eliminar el conjunto de filtros:  «%s»?</translation>
    </message>
    <message>
        <source>This file name is already in use.
Please choose a new name.</source>
        <translation>Este nombre de archivo ya está en uso.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>Invalid file name.
Please enter a new name.</source>
        <translation>Nombre de archivo no válido.
Introduzca otro nombre.</translation>
    </message>
    <message>
        <source>Line set &quot;%s&quot; is corrupt (line %d).</source>
        <translation>El juego de apuestas «%s» está dañado (línea %d).</translation>
    </message>
    <message>
        <source>An out of sequence line has been detected: %s</source>
        <translation>Se ha detectado una apuesta fuera de orden: %s</translation>
    </message>
    <message>
        <source>Delete line set:  &quot;%s&quot;?</source>
        <translation>¿Eliminar el juego de apuestas:  «%s»?</translation>
    </message>
    <message>
        <source>You already have some lines loaded. Do you want
to replace these lines or add to them?</source>
        <translation>Ya tiene apuestas cargadas. ¿Desea
reemplazarlas o añadir a ellas?</translation>
    </message>
    <message>
        <source>A line set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>El título de un juego de apuestas no puede contener «]» ni caracteres de control.</translation>
    </message>
    <message>
        <source>These lines carry no bonus numbers, which every line of this lottery needs.
Choose the bonus balls with the Bonus Balls filter and build the lines again.
Nothing was saved.</source>
        <translation>Estas apuestas no llevan complementarios, que toda apuesta de esta lotería necesita.
Elija los complementarios con el filtro de complementarios y vuelva a generar las apuestas.
No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The line %s is not a line of this lottery and cannot be saved.
Nothing was saved.</source>
        <translation>La apuesta %s no es una apuesta de esta lotería y no se puede guardar.
No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Building Reduced List</source>
        <translation>Generando la lista reducida</translation>
    </message>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Objetivo: al menos 1 apuesta con %d aciertos.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Objetivo: al menos %d apuestas con %d aciertos.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>Optimizando para: máximos premios</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>Optimizando para: mínimo de apuestas</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Tamaño de la lista reducida:</translation>
    </message>
    <message>
        <source>List Reduction Results</source>
        <translation>Resultados de la reducción</translation>
    </message>
    <message>
        <source>Lines in full list:</source>
        <translation>Apuestas de la lista completa:</translation>
    </message>
    <message>
        <source>Lines in reduced list:</source>
        <translation>Apuestas de la lista reducida:</translation>
    </message>
    <message>
        <source>Reduction ratio:</source>
        <translation>Proporción de reducción:</translation>
    </message>
    <message>
        <source>Line Statistics Results</source>
        <translation>Resultados de las estadísticas de apuestas</translation>
    </message>
    <message>
        <source>Lines in filter set:</source>
        <translation>Apuestas del conjunto de filtros:</translation>
    </message>
    <message>
        <source>Test lines:</source>
        <translation>Apuestas de prueba:</translation>
    </message>
    <message>
        <source>Test lines/filter lines:</source>
        <translation>Apuestas de prueba/apuestas filtradas:</translation>
    </message>
    <message>
        <source>and also %s entries having</source>
        <translation>y además %s apuestas con</translation>
    </message>
    <message>
        <source>of lines give %s entry having</source>
        <translation>de las apuestas dan %s apuesta con</translation>
    </message>
    <message>
        <source>of lines give %s entries having</source>
        <translation>de las apuestas dan %s apuestas con</translation>
    </message>
    <message>
        <source>No entries found with</source>
        <translation>No se encontraron apuestas con</translation>
    </message>
    <message>
        <source>%d correct.</source>
        <translation>%d aciertos.</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %d entry with %d correct</source>
        <translation>Premio mínimo garantizado: %d apuesta con %d aciertos</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %ld entries with %d correct</source>
        <translation>Premio mínimo garantizado: %ld apuestas con %d aciertos</translation>
    </message>
    <message>
        <source>This list cannot be reduced.</source>
        <translation>Esta lista no se puede reducir.</translation>
    </message>
    <message>
        <source>%s (reduced)</source>
        <translation>%s (reducida)</translation>
    </message>
    <message>
        <source>The current set of lines is not a reduced list, so there is</source>
        <translation>El juego de apuestas actual no es una lista reducida, así que no hay</translation>
    </message>
    <message>
        <source>no full list against which to check its performance.</source>
        <translation>ninguna lista completa con la que comprobar su rendimiento.</translation>
    </message>
    <message>
        <source>Instead, the lines will be assessed as if they were a</source>
        <translation>En su lugar, las apuestas se evaluarán como si fueran una</translation>
    </message>
    <message>
        <source>reduced list of the full 14 million possible lottery entries.</source>
        <translation>lista reducida de los 14 millones de apuestas posibles.</translation>
    </message>
    <message>
        <source>reduced list based on the currently loaded filters.</source>
        <translation>lista reducida basada en los filtros cargados ahora.</translation>
    </message>
    <message>
        <source>Carrying out this check may take a long time. Are you</source>
        <translation>Esta comprobación puede tardar mucho. ¿Seguro que</translation>
    </message>
    <message>
        <source>sure that you want to continue?</source>
        <translation>desea continuar?</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>Comprobando el sorteo %d en busca de apuestas premiadas....</translation>
    </message>
    <message>
        <source>Sorry, no winning lines found!</source>
        <translation>¡Lo sentimos, no hay apuestas premiadas!</translation>
    </message>
    <message>
        <source>       - There are too many winning lines to display at this level -</source>
        <translation>       - Hay demasiadas apuestas premiadas para mostrarlas en este nivel -</translation>
    </message>
    <message>
        <source> + %d Jackpots!</source>
        <translation> + ¡%d botes!</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Apuestas premiadas:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Entries checked:</source>
        <translation>Apuestas comprobadas:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Sorteos comprobados:</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Premio en</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>%d+ correct</source>
        <translation>%d+ aciertos</translation>
    </message>
    <message>
        <source>%d correct</source>
        <translation>%d aciertos</translation>
    </message>
    <message>
        <source> with bonus</source>
        <translation> con complementario</translation>
    </message>
    <message>
        <source>The list of lines is too large to display.

Do you want to check for winning lines anyway?</source>
        <translation>La lista de apuestas es demasiado grande para mostrarla.

¿Desea buscar apuestas premiadas de todos modos?</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; not found on the server.</source>
        <translation>No se encontró el archivo «%s» en el servidor.</translation>
    </message>
    <message>
        <source>Could not open file &quot;%s&quot; on the server.&lt;%ld&gt;

Try again?</source>
        <translation>No se pudo abrir el archivo «%s» en el servidor.&lt;%ld&gt;

¿Volver a intentarlo?</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Conexión a Internet</translation>
    </message>
    <message>
        <source>An attempt by Tessor to connect to the Internet has failed.
The connection is needed to update operating files.</source>
        <translation>Tessor no ha podido conectarse a Internet.
La conexión es necesaria para actualizar los archivos de trabajo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Lottery &quot;%s&quot; is not supported.</source>
        <translation>La lotería «%s» no es compatible.</translation>
    </message>
    <message>
        <source>Updating History Data</source>
        <translation>Actualizando el historial</translation>
    </message>
    <message>
        <source>Reading history data for lottery:</source>
        <translation>Leyendo el historial de la lotería:</translation>
    </message>
    <message>
        <source>Updating Lottery Data</source>
        <translation>Actualizando los datos de lotería</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>Leyendo los datos de la lotería:</translation>
    </message>
    <message>
        <source>Missing Lottery Data</source>
        <translation>Faltan datos de la lotería</translation>
    </message>
    <message>
        <source>The program has been unable to update results for your
current lottery. You can either continue to use existing
data, try later, or open another lottery.</source>
        <translation>El programa no ha podido actualizar los resultados de su
lotería actual. Puede seguir usando los datos existentes,
intentarlo más tarde o abrir otra lotería.</translation>
    </message>
    <message>
        <source>Open Another Lottery</source>
        <translation>Abrir otra lotería</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sorry, no new lotteries available.</source>
        <translation>Lo sentimos, no hay loterías nuevas disponibles.</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotería</translation>
    </message>
    <message>
        <source>Draws added</source>
        <translation>Sorteos añadidos</translation>
    </message>
    <message>
        <source>new draws have been added to your history files.</source>
        <translation>sorteos nuevos se han añadido a sus archivos de historial.</translation>
    </message>
    <message>
        <source>Please compare these results with the official results of the lottery
before you throw away any coupons.</source>
        <translation>Compare estos resultados con los resultados oficiales de la lotería
antes de tirar ningún boleto.</translation>
    </message>
    <message>
        <source>No update source is set, so there is nothing to download from.

Choose one with File &gt; Download Lottery Data &gt; Update Source...: the bundled demo source, or the address of a web server that holds updates/updates.txt.</source>
        <translation>No hay ningún origen de actualización definido, así que no hay nada que descargar.

Elija uno con File &gt; Download Lottery Data &gt; Update Source...: el origen de demostración incluido o la dirección de un servidor web que contenga updates/updates.txt.</translation>
    </message>
    <message>
        <source>Could not reach the update source at &quot;%s&quot;:
%s</source>
        <translation>No se pudo acceder al origen de actualización «%s»:
%s</translation>
    </message>
    <message>
        <source>Check the address (File &gt; Download Lottery Data &gt; Update Source...) and that its server is running, then try again.</source>
        <translation>Compruebe la dirección (File &gt; Download Lottery Data &gt; Update Source...) y que su servidor esté en marcha, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The %d draws held for &quot;%s&quot; are kept; none were added.</source>
        <translation>Se conservan los %d sorteos guardados de «%s»; no se ha añadido ninguno.</translation>
    </message>
    <message>
        <source>The update source does not offer &quot;%s&quot;.</source>
        <translation>El origen de actualización no ofrece «%s».</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not offered by the update source, so its results are kept by hand.

Add new draws with View &gt; History, or read a results file with File &gt; File Transfers &gt; Import History Data.</source>
        <translation>El origen de actualización no ofrece «%s», así que sus resultados se llevan a mano.

Añada sorteos nuevos con View &gt; History o lea un archivo de resultados con File &gt; File Transfers &gt; Import History Data.</translation>
    </message>
    <message>
        <source>None of the lotteries held here is offered by the update source, so there is nothing to update.

Lotteries you keep by hand get their results from View &gt; History or File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries fetches those the source offers.</source>
        <translation>El origen de actualización no ofrece ninguna de las loterías guardadas aquí, así que no hay nada que actualizar.

Las loterías llevadas a mano obtienen sus resultados con View &gt; History o File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries descarga las que ofrece el origen.</translation>
    </message>
    <message>
        <source>These histories could not be fetched:</source>
        <translation>No se pudieron obtener estos historiales:</translation>
    </message>
    <message>
        <source>The update index offers &quot;%s&quot;, which is not a plain lottery file name. It has been skipped.</source>
        <translation>El índice de actualización ofrece «%s», que no es un simple nombre de archivo de lotería. Se ha omitido.</translation>
    </message>
    <message>
        <source>The update index gives &quot;%s&quot; as a location of lottery data, which is not allowed. The update has been stopped.</source>
        <translation>El índice de actualización da «%s» como ubicación de datos de lotería, lo que no está permitido. La actualización se ha detenido.</translation>
    </message>
    <message>
        <source>The lottery file &quot;%s&quot; on the server is not a valid lottery file. It has not been saved.</source>
        <translation>El archivo de lotería «%s» del servidor no es un archivo de lotería válido. No se ha guardado.</translation>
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
        <translation>Estadísticas de grupos</translation>
    </message>
    <message>
        <source>Winning Number Statistics</source>
        <translation>Estadísticas de números ganadores</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Estadísticas de sorteos</translation>
    </message>
    <message>
        <source>Winning Number Pair Statistics</source>
        <translation>Estadísticas de parejas ganadoras</translation>
    </message>
    <message>
        <source>Winning Number Triads Statistics</source>
        <translation>Estadísticas de tríos ganadores</translation>
    </message>
    <message>
        <source>Selected Lines</source>
        <translation>Apuestas elegidas</translation>
    </message>
    <message>
        <source>Lotto coupon</source>
        <translation>Boleto de lotería</translation>
    </message>
    <message>
        <source>Winning Number Pairs</source>
        <translation>Parejas ganadoras</translation>
    </message>
    <message>
        <source>Winning Number Triads</source>
        <translation>Tríos ganadores</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Página %d</translation>
    </message>
    <message>
        <source> continued...</source>
        <translation> (continuación)...</translation>
    </message>
    <message>
        <source>Tessor Filters : %s</source>
        <translation>Filtros de Tessor : %s</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Total filters: %d</source>
        <translation>Total de filtros: %d</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Coupon  %d</source>
        <translation>Boleto  %d</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; is designed to be printed
on paper size A4 in portrait orientation.</source>
        <translation>El documento «%s» está pensado para imprimirse
en papel A4 en orientación vertical.</translation>
    </message>
    <message>
        <source>Could not set printer abort procedure.</source>
        <translation>No se pudo establecer el procedimiento de cancelación de la impresora.</translation>
    </message>
    <message>
        <source>Please enter a number, or pair of numbers,
between 1 and %d.</source>
        <translation>Introduzca un número, o un par de números,
entre 1 y %d.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer is too small
to accommodate this image in landscape orientation.
Please reset to portrait orientation and try again.</source>
        <translation>El tamaño de papel elegido para la impresora es demasiado pequeño
para esta imagen en orientación horizontal.
Vuelva a la orientación vertical e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer
is too small to accommodate this image.</source>
        <translation>El tamaño de papel elegido para la impresora
es demasiado pequeño para esta imagen.</translation>
    </message>
    <message>
        <source>The coupon must have between 1 and %d boards.</source>
        <translation>El boleto debe tener entre 1 y %d bloques.</translation>
    </message>
    <message>
        <source>Boards across must be between 1 and the number of boards.</source>
        <translation>Los bloques en horizontal deben estar entre 1 y el número de bloques.</translation>
    </message>
    <message>
        <source>%d columns by %d rows hold only %d numbers; each board needs %d.</source>
        <translation>%d columnas por %d filas solo caben %d números; cada bloque necesita %d.</translation>
    </message>
    <message>
        <source>Each distance must be between 0 and %d.</source>
        <translation>Cada distancia debe estar entre 0 y %d.</translation>
    </message>
    <message>
        <source>This lottery has no coupon layout yet: the positions of its boards and numbers
on the paper coupon are missing. Enter them in &quot;Coupon Layout&quot;, then print again.</source>
        <translation>Esta lotería aún no tiene diseño de boleto: faltan las posiciones de sus bloques y números
en el boleto de papel. Introdúzcalas en «Diseño del boleto» y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>%d Horizontal</source>
        <translation>%d horizontal</translation>
    </message>
    <message>
        <source>%d Vertical</source>
        <translation>%d vertical</translation>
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
        <translation>Decenas</translation>
    </message>
    <message>
        <source>Dozens</source>
        <translation>Docenas</translation>
    </message>
    <message>
        <source>&amp;Time allowed for each file:</source>
        <translation>&amp;Tiempo permitido por archivo:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>The server did not send &quot;%s&quot; within %d seconds. Try again later.</source>
        <translation>El servidor no envió «%s» en %d segundos. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The server sent the request for &quot;%s&quot; on to &quot;%s&quot;, another server. It was not followed.</source>
        <translation>El servidor reenvió la solicitud de «%s» a «%s», otro servidor. No se siguió la redirección.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an http, https or file location.</source>
        <translation>«%s» no es una dirección http, https ni de archivo.</translation>
    </message>
    <message>
        <source>The lottery file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>El archivo de lotería %s fue escrito por una versión más reciente de este programa y esta versión no puede leerlo.
El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,
which this version of the program cannot play yet.
The file has been left as it is.</source>
        <translation>El archivo de lotería %s describe una lotería de %d números de %d con %d complementarios,
que esta versión del programa aún no puede jugar.
El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The history file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>El archivo de historial %s fue escrito por una versión más reciente de este programa y esta versión no puede leerlo.
El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The history file %s is not in the form this lottery&apos;s history is kept in.
The file has been left as it is.</source>
        <translation>El archivo de historial %s no tiene la forma en que se guarda el historial de esta lotería.
El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program and is left as it is</source>
        <translation>fue escrito por una versión más reciente de este programa y se deja como está</translation>
    </message>
    <message>
        <source>it does not begin with the version line of its form and is left as it is</source>
        <translation>no empieza con la línea de versión de su forma y se deja como está</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Uninstall Tessor</source>
        <translation>Desinstalar Tessor</translation>
    </message>
    <message>
        <source>Choose OK to remove Tessor from this computer</source>
        <translation>Elija Aceptar para quitar Tessor de este equipo</translation>
    </message>
    <message>
        <source>or choose exit to cancel Uninstall.</source>
        <translation>o Salir para cancelar la desinstalación.</translation>
    </message>
    <message>
        <source>Once OK is selected there will be no</source>
        <translation>Una vez elegido Aceptar, ya no habrá</translation>
    </message>
    <message>
        <source>further opportunity to stop the process</source>
        <translation>ninguna posibilidad de detener la</translation>
    </message>
    <message>
        <source>of uninstalling Tessor files. </source>
        <translation>desinstalación de los archivos de Tessor. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit Uninstall</source>
        <translation>Salir de la desinstalación</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Uninstall cannot be run from this directory.</source>
        <translation>La desinstalación no puede ejecutarse desde esta carpeta.</translation>
    </message>
    <message>
        <source>The uninstall program cannot be run while
Tessor is running.</source>
        <translation>El programa de desinstalación no puede ejecutarse
mientras Tessor está abierto.</translation>
    </message>
    <message>
        <source>Tessor Removed</source>
        <translation>Tessor eliminado</translation>
    </message>
    <message>
        <source>Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, the menu entries and desktop launcher, and the filter file type.</source>
        <translation>Tessor se ha quitado de este equipo: el programa, su ayuda y sus loterías de demostración en %s, las entradas de menú y el lanzador del escritorio, y el tipo de archivo de filtros.</translation>
    </message>
    <message>
        <source>The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; run Untessor again once the file can be deleted.</source>
        <translation>La eliminación se detuvo en %s, que no se pudo borrar (%s). Los archivos posteriores siguen en %s; ejecute Untessor de nuevo cuando el archivo se pueda borrar.</translation>
    </message>
    <message>
        <source>Your data files were kept:</source>
        <translation>Sus archivos de datos se han conservado:</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>la carpeta no está vacía</translation>
    </message>
    <message>
        <source>No data files of yours were found in %s.</source>
        <translation>No se encontraron archivos de datos suyos en %s.</translation>
    </message>
    <message>
        <source>%d lottery file(s)</source>
        <translation>%d archivo(s) de lotería</translation>
    </message>
    <message>
        <source>%d history file(s)</source>
        <translation>%d archivo(s) de historial</translation>
    </message>
    <message>
        <source>%d filter file(s)</source>
        <translation>%d archivo(s) de filtros</translation>
    </message>
    <message>
        <source>%d line-set file(s)</source>
        <translation>%d archivo(s) de juegos de apuestas</translation>
    </message>
    <message>
        <source>%d other file(s)</source>
        <translation>%d archivo(s) más</translation>
    </message>
</context>
</TS>
