<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Setup</name>
    <message>
        <source>Install Tessor</source>
        <translation>Instalar o Tessor</translation>
    </message>
    <message>
        <source>Licence Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Installation Directory</source>
        <translation>Pasta de instalação</translation>
    </message>
    <message>
        <source>Directory to install Tessor :</source>
        <translation>Pasta onde instalar o Tessor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit Install</source>
        <translation>Sair da instalação</translation>
    </message>
    <message>
        <source>Disk Space Required</source>
        <translation>Espaço em disco necessário</translation>
    </message>
    <message>
        <source>This Tessor installation requires</source>
        <translation>Esta instalação do Tessor precisa de</translation>
    </message>
    <message>
        <source>Mbytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>of disk space.</source>
        <translation>de espaço em disco.</translation>
    </message>
    <message>
        <source>The available space on drive</source>
        <translation>O espaço livre na unidade</translation>
    </message>
    <message>
        <source>is</source>
        <translation>é de</translation>
    </message>
    <message>
        <source>Installing Files</source>
        <translation>A instalar ficheiros</translation>
    </message>
    <message>
        <source>Writing:</source>
        <translation>A escrever:</translation>
    </message>
    <message>
        <source>%d%%</source>
        <translation>%d%%</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O ficheiro já existe</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Este ficheiro já existe. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>&amp;Sim para todos</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>&amp;Não para todos</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>Nã&amp;o</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>S&amp;im</translation>
    </message>
    <message>
        <source>An existing copy of Tessor has been detected.
It will be updated to the latest version.</source>
        <translation>Foi detetada uma cópia existente do Tessor.
Será atualizada para a versão mais recente.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde, por favor...</translation>
    </message>
    <message>
        <source>Missing installation file: %s</source>
        <translation>Falta um ficheiro de instalação: %s</translation>
    </message>
    <message>
        <source>A drive must be specified.</source>
        <translation>Tem de indicar uma unidade.</translation>
    </message>
    <message>
        <source>Failed to create directory %s.</source>
        <translation>Não foi possível criar a pasta %s.</translation>
    </message>
    <message>
        <source>Invalid drive: %s.</source>
        <translation>Unidade inválida: %s.</translation>
    </message>
    <message>
        <source>Tessor requires %s Mb free disk space.
The space available on this drive is only %s Mb.
Do you want to exit Setup?</source>
        <translation>O Tessor precisa de %s MB de espaço livre em disco.
O espaço disponível nesta unidade é de apenas %s MB.
Pretende sair da instalação?</translation>
    </message>
    <message>
        <source>The files installed so far will be deleted if
you exit before the installation is complete.</source>
        <translation>Os ficheiros instalados até agora serão eliminados se
sair antes de a instalação terminar.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: erro de ficheiro: %s</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Erro de ficheiro: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Um erro desconhecido impediu a conclusão
de uma operação no ficheiro %s.</translation>
    </message>
    <message>
        <source>Shortcut to %s</source>
        <translation>Atalho para %s</translation>
    </message>
    <message>
        <source>Uninstall %s</source>
        <translation>Desinstalar %s</translation>
    </message>
    <message>
        <source>%s Help</source>
        <translation>Ajuda do %s</translation>
    </message>
    <message>
        <source>Tessor Filter File</source>
        <translation>Ficheiro de filtros do Tessor</translation>
    </message>
    <message>
        <source>Installation Complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>Tessor has been installed in %s.</source>
        <translation>O Tessor foi instalado em %s.</translation>
    </message>
    <message>
        <source>Tessor in %s has been updated to this version.</source>
        <translation>O Tessor em %s foi atualizado para esta versão.</translation>
    </message>
    <message>
        <source>the applications menu (folder &quot;%s&quot;)</source>
        <translation>o menu de aplicações (pasta «%s»)</translation>
    </message>
    <message>
        <source>, the Tessor launcher on the desktop</source>
        <translation>, o atalho do Tessor no ambiente de trabalho</translation>
    </message>
    <message>
        <source>Start it from %s, or with the command %s.</source>
        <translation>Inicie-o a partir de %s, ou com o comando %s.</translation>
    </message>
    <message>
        <source>Your lotteries, histories, filters and line sets are kept in %s (in $TESSOR_HOME when that is set).</source>
        <translation>As suas lotarias, históricos, filtros e conjuntos de apostas ficam guardados em %s (em $TESSOR_HOME, se estiver definido).</translation>
    </message>
    <message>
        <source>each user&apos;s ~/.local/share/Tessor</source>
        <translation>a pasta ~/.local/share/Tessor de cada utilizador</translation>
    </message>
    <message>
        <source>To remove Tessor, choose &quot;%s&quot; in the applications menu or run %s. Your data files are kept.</source>
        <translation>Para remover o Tessor, escolha «%s» no menu de aplicações ou execute %s. Os seus ficheiros de dados são mantidos.</translation>
    </message>
    <message>
        <source>&amp;Start Tessor</source>
        <translation>&amp;Iniciar o Tessor</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>Tessor</name>
    <message>
        <source>Winning Numbers</source>
        <translation>Números sorteados</translation>
    </message>
    <message>
        <source>Winning Bonus Numbers</source>
        <translation>Números da sorte sorteados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>P&amp;ares</translation>
    </message>
    <message>
        <source>&amp;Pairs</source>
        <translation>&amp;Pares</translation>
    </message>
    <message>
        <source>&amp;Triads</source>
        <translation>&amp;Trios</translation>
    </message>
    <message>
        <source>Statistics for ball</source>
        <translation>Estatística da bola</translation>
    </message>
    <message>
        <source>Apply to ball</source>
        <translation>Aplicar à bola</translation>
    </message>
    <message>
        <source>&amp;Winning Sets</source>
        <translation>&amp;Conjuntos vencedores</translation>
    </message>
    <message>
        <source>&amp;Previous Set</source>
        <translation>Conjunto &amp;anterior</translation>
    </message>
    <message>
        <source>Ne&amp;xt Set</source>
        <translation>Conjunto &amp;seguinte</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Add Lines</source>
        <translation>&amp;Adicionar apostas</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Conjunto</translation>
    </message>
    <message>
        <source>Include no more than</source>
        <translation>Incluir no máximo</translation>
    </message>
    <message>
        <source>and at least</source>
        <translation>e pelo menos</translation>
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
        <translation>&amp;Novo par</translation>
    </message>
    <message>
        <source>New &amp;Triad</source>
        <translation>Novo &amp;trio</translation>
    </message>
    <message>
        <source>Select up to 5 bankers</source>
        <translation>Escolha até 5 números fixos</translation>
    </message>
    <message>
        <source>If no bonus ball is selected, lines are built from the full range of bonus numbers.</source>
        <translation>Se nenhum número da sorte for escolhido, as apostas são geradas com todos os números da sorte possíveis.</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Sorteios</translation>
    </message>
    <message>
        <source>&amp;Copy Sets</source>
        <translation>&amp;Copiar conjuntos</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Guardar &amp;imagem...</translation>
    </message>
    <message>
        <source>Save Chart Image</source>
        <translation>Guardar imagem do gráfico</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>File error: %s</source>
        <translation>Erro de ficheiro: %s</translation>
    </message>
    <message>
        <source>Zoom is offered for the numbers charts only: choose &quot;Numbers&quot; to zoom.</source>
        <translation>O zoom só existe nos gráficos de números: escolha «Números».</translation>
    </message>
    <message>
        <source>Zoom needs every bar to count at least 2 and the bars to differ: choose more draws.</source>
        <translation>O zoom exige que cada barra conte pelo menos 2 e que as barras sejam diferentes: escolha mais sorteios.</translation>
    </message>
    <message>
        <source>Spreads the bars between the lowest and the highest count.</source>
        <translation>Distribui as barras entre a contagem mais baixa e a mais alta.</translation>
    </message>
    <message>
        <source>Add a Number Pair</source>
        <translation>Adicionar um par de números</translation>
    </message>
    <message>
        <source>Add a Number Triad</source>
        <translation>Adicionar um trio de números</translation>
    </message>
    <message>
        <source>Please enter a value which is valid for this lottery.</source>
        <translation>Introduza um valor válido para esta lotaria.</translation>
    </message>
    <message>
        <source>The same number cannot be entered twice.</source>
        <translation>Não é possível introduzir o mesmo número duas vezes.</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Draws still to process: %d</source>
        <translation>Sorteios ainda por processar: %d</translation>
    </message>
    <message>
        <source>&amp;Load Set</source>
        <translation>&amp;Carregar conjunto</translation>
    </message>
    <message>
        <source>Numbers
in set</source>
        <translation>Números
no conjunto</translation>
    </message>
    <message>
        <source>Jackpots
covered</source>
        <translation>Jackpots
cobertos</translation>
    </message>
    <message>
        <source>Draw history</source>
        <translation>Histórico de sorteios</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Define hot filters</source>
        <translation>Definir filtros quentes</translation>
    </message>
    <message>
        <source>If N draws have passed since a filter</source>
        <translation>Se passaram N sorteios desde que um filtro</translation>
    </message>
    <message>
        <source>was last drawn, then it is &apos;Hot&apos; if N is</source>
        <translation>saiu pela última vez, é «quente» se N</translation>
    </message>
    <message>
        <source>greater than expected by:</source>
        <translation>excede o esperado em:</translation>
    </message>
    <message>
        <source>percent.</source>
        <translation>por cento.</translation>
    </message>
    <message>
        <source>Accept entries which fail up to</source>
        <translation>Aceitar apostas que falhem até</translation>
    </message>
    <message>
        <source>categories from</source>
        <translation>categorias de</translation>
    </message>
    <message>
        <source>Filters failed</source>
        <translation>Filtros falhados</translation>
    </message>
    <message>
        <source>Jackpots</source>
        <translation>Jackpots</translation>
    </message>
    <message>
        <source>Filters
in set</source>
        <translation>Filtros
no conjunto</translation>
    </message>
    <message>
        <source>&amp;Load Filters</source>
        <translation>&amp;Carregar filtros</translation>
    </message>
    <message>
        <source>&amp;Set Up...</source>
        <translation>&amp;Configurar...</translation>
    </message>
    <message>
        <source>Winning Filters - Set Up</source>
        <translation>Filtros vencedores – Configuração</translation>
    </message>
    <message>
        <source>Base winning filters on</source>
        <translation>Basear os filtros vencedores em</translation>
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
        <translation>Erro ao iniciar o Tessor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Lottery line builder</source>
        <translation>Gerador de apostas de lotaria</translation>
    </message>
    <message>
        <source>Version %s</source>
        <translation>Versão %s</translation>
    </message>
    <message>
        <source>Save changes to filter set
&apos;%s&apos; ?</source>
        <translation>Guardar as alterações ao conjunto de filtros
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Load lines</source>
        <translation>Carregar apostas</translation>
    </message>
    <message>
        <source>Loaded Filters</source>
        <translation>Filtros carregados</translation>
    </message>
    <message>
        <source>Save changes to line set
&apos;%s&apos; ?</source>
        <translation>Guardar as alterações ao conjunto de apostas
&apos;%s&apos;?</translation>
    </message>
    <message>
        <source>Save changes to </source>
        <translation>Guardar as alterações </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Do&amp;n&apos;t Save</source>
        <translation>&amp;Não guardar</translation>
    </message>
    <message>
        <source>The numbers drawn change, so the current lines no longer fit the lottery
and will be removed. Save the lines &apos;%s&apos; first?</source>
        <translation>O número de números sorteados muda, pelo que as apostas atuais deixam de servir para a lotaria
e serão removidas. Guardar primeiro as apostas &apos;%s&apos;?</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The file has been set aside as %s; the lottery opens without them.</source>
        <translation>Os filtros e apostas guardados da última vez (%s) estão danificados.
O ficheiro foi posto de parte como %s; a lotaria abre sem eles.</translation>
    </message>
    <message>
        <source>The filters and lines kept from the last time (%s) are damaged.
The lottery opens without them.</source>
        <translation>Os filtros e apostas guardados da última vez (%s) estão danificados.
A lotaria abre sem eles.</translation>
    </message>
    <message>
        <source>There has been no response from the server for 30 seconds.
This may be because the server is busy. You can wait for
a response, or exit the program now and try again later.

Select Yes to exit now.</source>
        <translation>O servidor não responde há 30 segundos.
Pode estar ocupado. Pode aguardar
uma resposta, ou sair do programa agora e tentar mais tarde.

Escolha Sim para sair agora.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;File Transfers</source>
        <translation>&amp;Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Download Lotte&amp;ry Data</source>
        <translation>Transferir &amp;dados de lotarias</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>I&amp;mprimir apostas</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Imprimir estatísti&amp;cas</translation>
    </message>
    <message>
        <source>F&amp;ilters</source>
        <translation>F&amp;iltros</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Apostas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Date F&amp;ormat</source>
        <translation>F&amp;ormato de data</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Open Lotter&amp;y</source>
        <translation>Ab&amp;rir lotaria</translation>
    </message>
    <message>
        <source>&amp;Edit Lottery</source>
        <translation>&amp;Editar lotaria</translation>
    </message>
    <message>
        <source>Ne&amp;w Lottery</source>
        <translation>&amp;Nova lotaria</translation>
    </message>
    <message>
        <source>&amp;Open Filter File</source>
        <translation>Abrir &amp;ficheiro de filtros</translation>
    </message>
    <message>
        <source>&amp;New Filter File</source>
        <translation>Novo f&amp;icheiro de filtros</translation>
    </message>
    <message>
        <source>&amp;Export a Working File</source>
        <translation>&amp;Exportar um ficheiro de trabalho</translation>
    </message>
    <message>
        <source>&amp;Import a Working File</source>
        <translation>&amp;Importar um ficheiro de trabalho</translation>
    </message>
    <message>
        <source>&amp;Current Lottery Only</source>
        <translation>Apenas a lotaria &amp;atual</translation>
    </message>
    <message>
        <source>&amp;All Lotteries</source>
        <translation>&amp;Todas as lotarias</translation>
    </message>
    <message>
        <source>&amp;New Lotteries</source>
        <translation>&amp;Novas lotarias</translation>
    </message>
    <message>
        <source>Update &amp;Source...</source>
        <translation>&amp;Origem dos dados...</translation>
    </message>
    <message>
        <source>Send to &amp;Printer</source>
        <translation>Enviar para a im&amp;pressora</translation>
    </message>
    <message>
        <source>Send to &amp;File</source>
        <translation>Enviar para um &amp;ficheiro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Quick Start Wizard</source>
        <translation>Assistente de início &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Hot and Cold Filters</source>
        <translation>Filtros &amp;quentes e frios</translation>
    </message>
    <message>
        <source>Hot Num&amp;ber Sets</source>
        <translation>Con&amp;juntos de números quentes</translation>
    </message>
    <message>
        <source>&amp;Remove Current Filters</source>
        <translation>Re&amp;mover os filtros atuais</translation>
    </message>
    <message>
        <source>Load &amp;Filter Set</source>
        <translation>Carregar conjunto de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;Delete Filter Set</source>
        <translation>&amp;Eliminar conjunto de filtros</translation>
    </message>
    <message>
        <source>Load &amp;Line Set</source>
        <translation>Carregar conjunto de &amp;apostas</translation>
    </message>
    <message>
        <source>D&amp;elete Line Set</source>
        <translation>E&amp;liminar conjunto de apostas</translation>
    </message>
    <message>
        <source>&amp;Save Current Filters</source>
        <translation>&amp;Guardar os filtros atuais</translation>
    </message>
    <message>
        <source>S&amp;ave Current Lines</source>
        <translation>Guardar as a&amp;postas atuais</translation>
    </message>
    <message>
        <source>L&amp;ine Editor</source>
        <translation>Ed&amp;itor de apostas</translation>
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
        <translation>&amp;Analisador de apostas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Winning Numbers</source>
        <translation>Números sortea&amp;dos</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>Filtros &amp;vencedores</translation>
    </message>
    <message>
        <source>F&amp;ilters Window</source>
        <translation>Janela de f&amp;iltros</translation>
    </message>
    <message>
        <source>&amp;Group Statistics</source>
        <translation>Estatísticas de &amp;grupos</translation>
    </message>
    <message>
        <source>&amp;Draws Statistics</source>
        <translation>Estatísticas de &amp;sorteios</translation>
    </message>
    <message>
        <source>&amp;Number Statistics</source>
        <translation>Estatísticas de &amp;números</translation>
    </message>
    <message>
        <source>Number &amp;Pairs</source>
        <translation>&amp;Pares de números</translation>
    </message>
    <message>
        <source>Number &amp;Triads</source>
        <translation>&amp;Trios de números</translation>
    </message>
    <message>
        <source>&amp;Import History Data</source>
        <translation>Im&amp;portar histórico</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>E&amp;xportar histórico</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Standard Tool Bar</source>
        <translation>Barra de ferramentas p&amp;adrão</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>&amp;Barra de ferramentas de sorteios</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>Índic&amp;e...</translation>
    </message>
    <message>
        <source>The &amp;Filters Window</source>
        <translation>A janela de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;Working Files</source>
        <translation>Ficheiros de &amp;trabalho</translation>
    </message>
    <message>
        <source>&amp;Building Lines</source>
        <translation>&amp;Gerar apostas</translation>
    </message>
    <message>
        <source>The Line &amp;Analyser</source>
        <translation>O &amp;analisador de apostas</translation>
    </message>
    <message>
        <source>The &amp;Line Editor</source>
        <translation>O ed&amp;itor de apostas</translation>
    </message>
    <message>
        <source>&amp;Downloading Lottery Data</source>
        <translation>Transferir &amp;dados de lotarias</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Visita guiada</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>Acerca d&amp;o Tessor...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open another lottery</source>
        <translation>Abrir outra lotaria</translation>
    </message>
    <message>
        <source>Change the settings and coupon layout of the current lottery</source>
        <translation>Alterar as definições e o boletim da lotaria atual</translation>
    </message>
    <message>
        <source>Define a new lottery</source>
        <translation>Definir uma nova lotaria</translation>
    </message>
    <message>
        <source>Use another filter file</source>
        <translation>Usar outro ficheiro de filtros</translation>
    </message>
    <message>
        <source>Start a new filter file</source>
        <translation>Começar um novo ficheiro de filtros</translation>
    </message>
    <message>
        <source>Copy a working file to another folder</source>
        <translation>Copiar um ficheiro de trabalho para outra pasta</translation>
    </message>
    <message>
        <source>Copy a working file from another folder</source>
        <translation>Copiar um ficheiro de trabalho de outra pasta</translation>
    </message>
    <message>
        <source>Add past draws from a text file to the history</source>
        <translation>Adicionar ao histórico sorteios anteriores de um ficheiro de texto</translation>
    </message>
    <message>
        <source>Write the past draws to a text file</source>
        <translation>Escrever os sorteios anteriores num ficheiro de texto</translation>
    </message>
    <message>
        <source>Download the latest results of the current lottery</source>
        <translation>Transferir os últimos resultados da lotaria atual</translation>
    </message>
    <message>
        <source>Download the latest results of every lottery held</source>
        <translation>Transferir os últimos resultados de todas as lotarias existentes</translation>
    </message>
    <message>
        <source>Download lotteries that are not held yet</source>
        <translation>Transferir lotarias que ainda não existem</translation>
    </message>
    <message>
        <source>Choose the web server or folder lottery data are downloaded from</source>
        <translation>Escolher o servidor web ou a pasta de onde os dados de lotarias são transferidos</translation>
    </message>
    <message>
        <source>Print the current lines</source>
        <translation>Imprimir as apostas atuais</translation>
    </message>
    <message>
        <source>Write the current lines to a text file</source>
        <translation>Escrever as apostas atuais num ficheiro de texto</translation>
    </message>
    <message>
        <source>Print these statistics</source>
        <translation>Imprimir estas estatísticas</translation>
    </message>
    <message>
        <source>Write these statistics to a text file</source>
        <translation>Escrever estas estatísticas num ficheiro de texto</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Build lines in a few steps with the quick start wizard</source>
        <translation>Gerar apostas em poucos passos com o assistente de início rápido</translation>
    </message>
    <message>
        <source>Load the hot, cold or neutral groups as filters</source>
        <translation>Carregar os grupos quentes, frios ou neutros como filtros</translation>
    </message>
    <message>
        <source>Load number sets from the clipboard</source>
        <translation>Carregar conjuntos de números da área de transferência</translation>
    </message>
    <message>
        <source>Remove every filter from the filters window</source>
        <translation>Remover todos os filtros da janela de filtros</translation>
    </message>
    <message>
        <source>Load a saved filter set</source>
        <translation>Carregar um conjunto de filtros guardado</translation>
    </message>
    <message>
        <source>Delete a saved filter set</source>
        <translation>Eliminar um conjunto de filtros guardado</translation>
    </message>
    <message>
        <source>Load a saved set of lines.</source>
        <translation>Carregar um conjunto de apostas guardado.</translation>
    </message>
    <message>
        <source>Delete a previously saved set of lines.</source>
        <translation>Eliminar um conjunto de apostas guardado anteriormente.</translation>
    </message>
    <message>
        <source>Save the current filters as a filter set</source>
        <translation>Guardar os filtros atuais como conjunto de filtros</translation>
    </message>
    <message>
        <source>Save the current set of lines.</source>
        <translation>Guardar o conjunto de apostas atual.</translation>
    </message>
    <message>
        <source>Edit the current set of lines.</source>
        <translation>Editar o conjunto de apostas atual.</translation>
    </message>
    <message>
        <source>Show dates as day/month/year</source>
        <translation>Mostrar as datas como dia/mês/ano</translation>
    </message>
    <message>
        <source>Show dates as month/day/year</source>
        <translation>Mostrar as datas como mês/dia/ano</translation>
    </message>
    <message>
        <source>Open or close the line analyser</source>
        <translation>Abrir ou fechar o analisador de apostas</translation>
    </message>
    <message>
        <source>View and edit the past draws</source>
        <translation>Ver e editar os sorteios anteriores</translation>
    </message>
    <message>
        <source>Show how often each number has been drawn</source>
        <translation>Mostrar quantas vezes saiu cada número</translation>
    </message>
    <message>
        <source>Find the filter sets that recent draws passed</source>
        <translation>Encontrar os conjuntos de filtros que os últimos sorteios cumpriram</translation>
    </message>
    <message>
        <source>Bring the filters window to the front</source>
        <translation>Trazer a janela de filtros para a frente</translation>
    </message>
    <message>
        <source>Bring the group statistics to the front</source>
        <translation>Trazer as estatísticas de grupos para a frente</translation>
    </message>
    <message>
        <source>Bring the draws statistics to the front</source>
        <translation>Trazer as estatísticas de sorteios para a frente</translation>
    </message>
    <message>
        <source>Bring the number statistics to the front</source>
        <translation>Trazer as estatísticas de números para a frente</translation>
    </message>
    <message>
        <source>Bring the number pair statistics to the front</source>
        <translation>Trazer as estatísticas de pares para a frente</translation>
    </message>
    <message>
        <source>Bring the number triad statistics to the front</source>
        <translation>Trazer as estatísticas de trios para a frente</translation>
    </message>
    <message>
        <source>Arrange the windows so they overlap</source>
        <translation>Dispor as janelas em cascata</translation>
    </message>
    <message>
        <source>Arrange the windows side by side</source>
        <translation>Dispor as janelas lado a lado</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas padrão</translation>
    </message>
    <message>
        <source>Show or hide the draws tool bar</source>
        <translation>Mostrar ou ocultar a barra de ferramentas de sorteios</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Listar os tópicos de ajuda</translation>
    </message>
    <message>
        <source>Find a help topic by keyword</source>
        <translation>Encontrar um tópico de ajuda por palavra-chave</translation>
    </message>
    <message>
        <source>Open this help topic</source>
        <translation>Abrir este tópico de ajuda</translation>
    </message>
    <message>
        <source>Take a short tour of the program</source>
        <translation>Fazer uma breve visita ao programa</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and copyright</source>
        <translation>Mostrar o nome, a versão e os direitos de autor do programa</translation>
    </message>
    <message>
        <source>Use:</source>
        <translation>Usar:</translation>
    </message>
    <message>
        <source>Select Dates</source>
        <translation>Escolher datas</translation>
    </message>
    <message>
        <source>Draws from</source>
        <translation>Sorteios de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Total draws:</source>
        <translation>Total de sorteios:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Open Lottery</source>
        <translation>Abrir lotaria</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>About Tessor</source>
        <translation>Acerca do Tessor</translation>
    </message>
    <message>
        <source>Builds, reduces, checks and prints lines for number lotteries of 5 or 6 numbers.</source>
        <translation>Gera, reduz, verifica e imprime apostas para lotarias de 5 ou 6 números.</translation>
    </message>
    <message>
        <source>Tessor Help</source>
        <translation>Ajuda do Tessor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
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
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Seguinte &gt;</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Export History Data</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>Send to File</source>
        <translation>Enviar para um ficheiro</translation>
    </message>
    <message>
        <source>User filters</source>
        <translation>Filtros do utilizador</translation>
    </message>
    <message>
        <source>Number filters</source>
        <translation>Filtros de números</translation>
    </message>
    <message>
        <source>Spacing filters</source>
        <translation>Filtros de intervalos</translation>
    </message>
    <message>
        <source>Group filters</source>
        <translation>Filtros de grupos</translation>
    </message>
    <message>
        <source>  Filter	Description	Exp Every	 Actual Intervals           </source>
        <translation>  Filtro	Descrição	Esp. cada	 Intervalos reais           </translation>
    </message>
    <message>
        <source>&amp;Build Lines</source>
        <translation>&amp;Gerar apostas</translation>
    </message>
    <message>
        <source>&amp;View Lines</source>
        <translation>&amp;Ver apostas</translation>
    </message>
    <message>
        <source>Re&amp;duce</source>
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Line S&amp;tats</source>
        <translation>Es&amp;tatísticas das apostas</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>R&amp;emover</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>%s Filters: </source>
        <translation>%s filtros: </translation>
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
        <translation>- 1 sorteio</translation>
    </message>
    <message>
        <source>- %s draws</source>
        <translation>- %s sorteios</translation>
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
        <translation>%s apostas:</translation>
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
        <translation>Último sorteio:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>Drawn    Every           %</source>
        <translation>Saído    Cada            %</translation>
    </message>
    <message>
        <source>Draw History (all draws)</source>
        <translation>Histórico de sorteios (todos os sorteios)</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Em atraso</translation>
    </message>
    <message>
        <source>Last draw</source>
        <translation>Último sorteio</translation>
    </message>
    <message>
        <source>&amp;Edit Filters</source>
        <translation>&amp;Editar filtros</translation>
    </message>
    <message>
        <source>All the filters have been selected in
category &quot;%s&quot;.

Remove these filters?</source>
        <translation>Foram escolhidos todos os filtros da
categoria «%s».

Remover estes filtros?</translation>
    </message>
    <message>
        <source>Building Lines...</source>
        <translation>A gerar apostas...</translation>
    </message>
    <message>
        <source>Checking %s lottery lines....</source>
        <translation>A verificar %s apostas de lotaria....</translation>
    </message>
    <message>
        <source>Matching lines found :</source>
        <translation>Apostas correspondentes encontradas:</translation>
    </message>
    <message>
        <source>Checking line:</source>
        <translation>A verificar aposta:</translation>
    </message>
    <message>
        <source>&amp;Stop Build</source>
        <translation>&amp;Parar a geração</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>Opções de geração</translation>
    </message>
    <message>
        <source>&amp;Enable advanced build options</source>
        <translation>&amp;Ativar as opções de geração avançadas</translation>
    </message>
    <message>
        <source>&amp;Build reduced list</source>
        <translation>Gerar uma lista &amp;reduzida</translation>
    </message>
    <message>
        <source>&amp;Only accept entries which pass all categories</source>
        <translation>Aceitar &amp;só apostas que cumpram todas as categorias</translation>
    </message>
    <message>
        <source>&amp;Accept entries which fail up to</source>
        <translation>&amp;Aceitar apostas que falhem até</translation>
    </message>
    <message>
        <source>Number sets</source>
        <translation>Conjuntos de números</translation>
    </message>
    <message>
        <source>O&amp;nly accept entries which pass all number sets</source>
        <translation>Aceitar só apostas que cumpram todos os co&amp;njuntos</translation>
    </message>
    <message>
        <source>Acce&amp;pt entries which fail up to</source>
        <translation>Acei&amp;tar apostas que falhem até</translation>
    </message>
    <message>
        <source>number sets from</source>
        <translation>conjuntos de números de</translation>
    </message>
    <message>
        <source>Add at least one filter before building lines: double-click a category.</source>
        <translation>Adicione pelo menos um filtro antes de gerar apostas: faça duplo clique numa categoria.</translation>
    </message>
    <message>
        <source>Advanced Build Options</source>
        <translation>Opções de geração avançadas</translation>
    </message>
    <message>
        <source>Base list of lines on current filters</source>
        <translation>Basear a lista de apostas nos filtros atuais</translation>
    </message>
    <message>
        <source>&amp;Normal Build</source>
        <translation>Geração &amp;normal</translation>
    </message>
    <message>
        <source>Execute a normal build.</source>
        <translation>Executar uma geração normal.</translation>
    </message>
    <message>
        <source>&amp;List Lines which Fail Filters</source>
        <translation>&amp;Listar as apostas que falham os filtros</translation>
    </message>
    <message>
        <source>List all the lines which fail the current filters.</source>
        <translation>Listar todas as apostas que falham os filtros atuais.</translation>
    </message>
    <message>
        <source>Combine new list with lines already in memory</source>
        <translation>Combinar a nova lista com as apostas já em memória</translation>
    </message>
    <message>
        <source>&amp;Apply Filters to Current List Only</source>
        <translation>&amp;Aplicar os filtros só à lista atual</translation>
    </message>
    <message>
        <source>Keep only the lines in memory which pass the current filters.</source>
        <translation>Manter em memória só as apostas que cumprem os filtros atuais.</translation>
    </message>
    <message>
        <source>Add &amp;Previous Lines to Built List</source>
        <translation>Adicionar as apostas &amp;anteriores à lista gerada</translation>
    </message>
    <message>
        <source>Build a new list and add the lines already in memory to it.</source>
        <translation>Gerar uma nova lista e adicionar-lhe as apostas já em memória.</translation>
    </message>
    <message>
        <source>&amp;Exclude Common Lines from Build</source>
        <translation>&amp;Excluir da geração as apostas comuns</translation>
    </message>
    <message>
        <source>Build a new list without the lines already in memory, and keep
the lines in memory which the new list does not hold.</source>
        <translation>Gerar uma nova lista sem as apostas já em memória, e manter
as apostas em memória que a nova lista não contém.</translation>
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
        <translation>Configuração da redução de apostas</translation>
    </message>
    <message>
        <source>&amp;Standard reduction</source>
        <translation>Redução &amp;padrão</translation>
    </message>
    <message>
        <source>&amp;Optimum reduction</source>
        <translation>Redução &amp;ótima</translation>
    </message>
    <message>
        <source>If a line in the full list wins the jackpot...</source>
        <translation>Se uma aposta da lista completa ganhar o jackpot...</translation>
    </message>
    <message>
        <source>Guaranteed result required in reduced list</source>
        <translation>Resultado garantido na lista reduzida</translation>
    </message>
    <message>
        <source>Having</source>
        <translation>com</translation>
    </message>
    <message>
        <source>Optimise for</source>
        <translation>Otimizar para</translation>
    </message>
    <message>
        <source>Minimum entries</source>
        <translation>Mínimo de apostas</translation>
    </message>
    <message>
        <source>Maximum returns</source>
        <translation>Máximos prémios</translation>
    </message>
    <message>
        <source>No of passes</source>
        <translation>N.º de passagens</translation>
    </message>
    <message>
        <source>- single -</source>
        <translation>- uma -</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>At least 1</source>
        <translation>Pelo menos 1</translation>
    </message>
    <message>
        <source>At least 2</source>
        <translation>Pelo menos 2</translation>
    </message>
    <message>
        <source>At least 3</source>
        <translation>Pelo menos 3</translation>
    </message>
    <message>
        <source>At least 5</source>
        <translation>Pelo menos 5</translation>
    </message>
    <message>
        <source>At least 10</source>
        <translation>Pelo menos 10</translation>
    </message>
    <message>
        <source>At least &amp;2</source>
        <translation>Pelo menos &amp;2</translation>
    </message>
    <message>
        <source>At least &amp;3</source>
        <translation>Pelo menos &amp;3</translation>
    </message>
    <message>
        <source>At least &amp;4</source>
        <translation>Pelo menos &amp;4</translation>
    </message>
    <message>
        <source>At least &amp;5</source>
        <translation>Pelo menos &amp;5</translation>
    </message>
    <message>
        <source>winning entries</source>
        <translation>apostas premiadas</translation>
    </message>
    <message>
        <source>numbers correct</source>
        <translation>números certos</translation>
    </message>
    <message>
        <source>History Filter</source>
        <translation>Filtro de histórico</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>only accept</source>
        <translation>aceitar só</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>lines which match</source>
        <translation>apostas que coincidam em</translation>
    </message>
    <message>
        <source>numbers in the</source>
        <translation>números com os</translation>
    </message>
    <message>
        <source>currently selected draws.</source>
        <translation>sorteios escolhidos atualmente.</translation>
    </message>
    <message>
        <source>User Defined %s</source>
        <translation>%s definido pelo utilizador</translation>
    </message>
    <message>
        <source>Filter value</source>
        <translation>Valor do filtro</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Definir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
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
        <translation>Título do conjunto de filtros:</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;New filter set</source>
        <translation>&amp;Novo conjunto de filtros</translation>
    </message>
    <message>
        <source>&amp;Update current set</source>
        <translation>A&amp;tualizar o conjunto atual</translation>
    </message>
    <message>
        <source>Select Filter Set</source>
        <translation>Escolher conjunto de filtros</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New Filter File</source>
        <translation>Novo ficheiro de filtros</translation>
    </message>
    <message>
        <source>Enter new file name:</source>
        <translation>Introduza o nome do novo ficheiro:</translation>
    </message>
    <message>
        <source>Open Filter File</source>
        <translation>Abrir ficheiro de filtros</translation>
    </message>
    <message>
        <source>Filter files of this lottery:</source>
        <translation>Ficheiros de filtros desta lotaria:</translation>
    </message>
    <message>
        <source>needs a list of lines</source>
        <translation>precisa de uma lista de apostas</translation>
    </message>
    <message>
        <source>needs at least one draw</source>
        <translation>precisa de pelo menos um sorteio</translation>
    </message>
    <message>
        <source>needs at least two draws</source>
        <translation>precisa de pelo menos dois sorteios</translation>
    </message>
    <message>
        <source>needs more than 5 draws</source>
        <translation>precisa de mais de 5 sorteios</translation>
    </message>
    <message>
        <source>needs more than 10 draws</source>
        <translation>precisa de mais de 10 sorteios</translation>
    </message>
    <message>
        <source>needs at least one filter</source>
        <translation>precisa de pelo menos um filtro</translation>
    </message>
    <message>
        <source>needs a saved filter set</source>
        <translation>precisa de um conjunto de filtros guardado</translation>
    </message>
    <message>
        <source>needs a saved line set</source>
        <translation>precisa de um conjunto de apostas guardado</translation>
    </message>
    <message>
        <source>needs a second filter file</source>
        <translation>precisa de um segundo ficheiro de filtros</translation>
    </message>
    <message>
        <source>waits for the build to end</source>
        <translation>aguarda o fim da geração</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>To begin, choose Filters, Quick Start Wizard, or double-click a category to add a filter. F1 for help.</source>
        <translation>Para começar, escolha Filtros, Assistente de início rápido, ou faça duplo clique numa categoria para adicionar um filtro. F1 para a ajuda.</translation>
    </message>
    <message>
        <source>To begin, double-click a category to add a filter. F1 for help.</source>
        <translation>Para começar, faça duplo clique numa categoria para adicionar um filtro. F1 para a ajuda.</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Procurar:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <source>Pages that mention &quot;%1&quot;</source>
        <translation>Páginas que mencionam «%1»</translation>
    </message>
    <message>
        <source>No page mentions &quot;%1&quot;.</source>
        <translation>Nenhuma página menciona «%1».</translation>
    </message>
    <message>
        <source>Layout helper</source>
        <translation>Assistente de disposição</translation>
    </message>
    <message>
        <source>Boards:</source>
        <translation>Blocos:</translation>
    </message>
    <message>
        <source>Boards across:</source>
        <translation>Blocos na horizontal:</translation>
    </message>
    <message>
        <source>Board offset:</source>
        <translation>Deslocamento de bloco:</translation>
    </message>
    <message>
        <source>x: from one board to the next one across; y: from one row of boards to the next one down.</source>
        <translation>x: de um bloco ao seguinte na horizontal; y: de uma fila de blocos à seguinte para baixo.</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Number pitch:</source>
        <translation>Passo dos números:</translation>
    </message>
    <message>
        <source>x: from one number to the next across; y: from one number to the next down.</source>
        <translation>x: de um número ao seguinte na horizontal; y: de um número ao seguinte para baixo.</translation>
    </message>
    <message>
        <source>Numbers run:</source>
        <translation>Ordem dos números:</translation>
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
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Fills in every number and board position of the board shown; each stays editable.</source>
        <translation>Preenche cada posição de número e de bloco do bloco mostrado; cada uma continua editável.</translation>
    </message>
    <message>
        <source>Width, height of the printed mark.</source>
        <translation>Largura, altura da marca impressa.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Add Line</source>
        <translation>&amp;Adicionar sorteio</translation>
    </message>
    <message>
        <source>&amp;Edit Line</source>
        <translation>&amp;Editar sorteio</translation>
    </message>
    <message>
        <source>&amp;Delete Line</source>
        <translation>E&amp;liminar sorteio</translation>
    </message>
    <message>
        <source>A&amp;nalyse</source>
        <translation>A&amp;nalisar</translation>
    </message>
    <message>
        <source>Winning Line Editor</source>
        <translation>Editor de sorteios</translation>
    </message>
    <message>
        <source>Winning Line - Lottery Draw</source>
        <translation>Chave vencedora – Sorteio da lotaria</translation>
    </message>
    <message>
        <source>Draw:</source>
        <translation>Sorteio:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Nº da sorte:</translation>
    </message>
    <message>
        <source>No. of winners</source>
        <translation>N.º de vencedores</translation>
    </message>
    <message>
        <source>Winnings</source>
        <translation>Prémios</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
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
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>+ 2 Bonus balls correct</source>
        <translation>+ 2 números da sorte certos</translation>
    </message>
    <message>
        <source>+ 1 Bonus ball correct</source>
        <translation>+ 1 número da sorte certo</translation>
    </message>
    <message>
        <source>+ 0 Bonus balls correct</source>
        <translation>+ 0 números da sorte certos</translation>
    </message>
    <message>
        <source>Bonus only</source>
        <translation>Só número da sorte</translation>
    </message>
    <message>
        <source>One correct</source>
        <translation>Um certo</translation>
    </message>
    <message>
        <source>One correct + bonus</source>
        <translation>Um certo + nº da sorte</translation>
    </message>
    <message>
        <source>Two correct</source>
        <translation>Dois certos</translation>
    </message>
    <message>
        <source>Two correct + bonus</source>
        <translation>Dois certos + nº da sorte</translation>
    </message>
    <message>
        <source>Three correct</source>
        <translation>Três certos</translation>
    </message>
    <message>
        <source>Three correct + bonus</source>
        <translation>Três certos + nº da sorte</translation>
    </message>
    <message>
        <source>Four correct</source>
        <translation>Quatro certos</translation>
    </message>
    <message>
        <source>Four correct + bonus</source>
        <translation>Quatro certos + nº da sorte</translation>
    </message>
    <message>
        <source>Five correct</source>
        <translation>Cinco certos</translation>
    </message>
    <message>
        <source>Five correct + bonus</source>
        <translation>Cinco certos + nº da sorte</translation>
    </message>
    <message>
        <source>Lottery Settings</source>
        <translation>Definições da lotaria</translation>
    </message>
    <message>
        <source>Lottery name:</source>
        <translation>Nome da lotaria:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Main draw</source>
        <translation>Sorteio principal</translation>
    </message>
    <message>
        <source>Balls drawn:</source>
        <translation>Bolas sorteadas:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>&amp;Multiple daily draws</source>
        <translation>&amp;Vários sorteios por dia</translation>
    </message>
    <message>
        <source>&amp;Play on Selected Days Only</source>
        <translation>&amp;Jogar só nos dias escolhidos</translation>
    </message>
    <message>
        <source>Bonus balls</source>
        <translation>Números da sorte</translation>
    </message>
    <message>
        <source>Bonus balls drawn:</source>
        <translation>Números da sorte sorteados:</translation>
    </message>
    <message>
        <source>Bonus balls drawn from:</source>
        <translation>Números da sorte sorteados de:</translation>
    </message>
    <message>
        <source>Same ball set as main draw</source>
        <translation>Mesmas bolas do sorteio principal</translation>
    </message>
    <message>
        <source>Seperate set of bonus balls</source>
        <translation>Bolas à parte para os números da sorte</translation>
    </message>
    <message>
        <source>Size of bonus ball set:</source>
        <translation>N.º de bolas da sorte:</translation>
    </message>
    <message>
        <source>All %d numbers correct</source>
        <translation>Os %d números certos</translation>
    </message>
    <message>
        <source>+ 1 bonus correct</source>
        <translation>+ 1 nº da sorte certo</translation>
    </message>
    <message>
        <source>+ 2 bonus correct</source>
        <translation>+ 2 nº da sorte certos</translation>
    </message>
    <message>
        <source>Other prizes</source>
        <translation>Outros prémios</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>certos</translation>
    </message>
    <message>
        <source>numbers only</source>
        <translation>só números</translation>
    </message>
    <message>
        <source>+ 1 bonus ball</source>
        <translation>+ 1 nº da sorte</translation>
    </message>
    <message>
        <source>+ 2 bonus balls</source>
        <translation>+ 2 nº da sorte</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Currency sign:</source>
        <translation>Símbolo da moeda:</translation>
    </message>
    <message>
        <source>Place before &amp;value</source>
        <translation>Colocar antes do &amp;valor</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>&amp;Coupon Layout</source>
        <translation>&amp;Boletim</translation>
    </message>
    <message>
        <source>Coupon Layout</source>
        <translation>Disposição do boletim</translation>
    </message>
    <message>
        <source>Coupon dimensions in units of 0.1 mm.</source>
        <translation>Dimensões do boletim em unidades de 0,1 mm.</translation>
    </message>
    <message>
        <source>Enter coordinates in x, y format. Check the numbers
which lie on the outside of the coupon layout.</source>
        <translation>Introduza as coordenadas no formato x, y. Assinale os números
que ficam no exterior do boletim.</translation>
    </message>
    <message>
        <source>Coordinates of numbers within each board</source>
        <translation>Coordenadas dos números em cada bloco</translation>
    </message>
    <message>
        <source>&amp;Main board</source>
        <translation>Bloco &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Bonus balls</source>
        <translation>&amp;Números da sorte</translation>
    </message>
    <message>
        <source>Board coordinates</source>
        <translation>Coordenadas dos blocos</translation>
    </message>
    <message>
        <source>Boards per coupon</source>
        <translation>Blocos por boletim</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Boletim</translation>
    </message>
    <message>
        <source>Coupon
size:</source>
        <translation>Tamanho
do boletim:</translation>
    </message>
    <message>
        <source>Top left
margins:</source>
        <translation>Margens sup.
e esq.:</translation>
    </message>
    <message>
        <source>Print entries</source>
        <translation>Impressão de apostas</translation>
    </message>
    <message>
        <source>Solid block</source>
        <translation>Bloco sólido</translation>
    </message>
    <message>
        <source>or char</source>
        <translation>ou carácter</translation>
    </message>
    <message>
        <source>Coupon number</source>
        <translation>Número do boletim</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>Print coupon number</source>
        <translation>Imprimir o número do boletim</translation>
    </message>
    <message>
        <source>Set Draws to Play</source>
        <translation>Sorteios a jogar</translation>
    </message>
    <message>
        <source>&amp;Play all draws</source>
        <translation>Jogar &amp;todos os sorteios</translation>
    </message>
    <message>
        <source>&amp;Only play selected draws</source>
        <translation>Jogar &amp;só os sorteios escolhidos</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Domingo</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>Segunda-&amp;feira</translation>
    </message>
    <message>
        <source>&amp;Tuesday</source>
        <translation>&amp;Terça-feira</translation>
    </message>
    <message>
        <source>&amp;Wednesday</source>
        <translation>&amp;Quarta-feira</translation>
    </message>
    <message>
        <source>T&amp;hursday</source>
        <translation>Q&amp;uinta-feira</translation>
    </message>
    <message>
        <source>&amp;Friday</source>
        <translation>Se&amp;xta-feira</translation>
    </message>
    <message>
        <source>S&amp;aturday</source>
        <translation>&amp;Sábado</translation>
    </message>
    <message>
        <source>File to Copy</source>
        <translation>Ficheiro a copiar</translation>
    </message>
    <message>
        <source>&amp;Filter file</source>
        <translation>Ficheiro de &amp;filtros</translation>
    </message>
    <message>
        <source>&amp;History file</source>
        <translation>Ficheiro de &amp;histórico</translation>
    </message>
    <message>
        <source>&amp;Lottery file</source>
        <translation>Ficheiro da &amp;lotaria</translation>
    </message>
    <message>
        <source>Li&amp;ne file</source>
        <translation>Ficheiro de a&amp;postas</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Escolher ficheiro</translation>
    </message>
    <message>
        <source>Save Working File As</source>
        <translation>Guardar ficheiro de trabalho como</translation>
    </message>
    <message>
        <source>Import a Working File</source>
        <translation>Importar um ficheiro de trabalho</translation>
    </message>
    <message>
        <source>Working files (*%1)</source>
        <translation>Ficheiros de trabalho (*%1)</translation>
    </message>
    <message>
        <source>Import Result File - %1</source>
        <translation>Importar ficheiro de resultados – %1</translation>
    </message>
    <message>
        <source>Check how the file will be read: choose the column of each number where the guess is wrong.</source>
        <translation>Verifique como o ficheiro será lido: escolha a coluna de cada número onde a suposição estiver errada.</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Rows to skip at the top:</source>
        <translation>Linhas a ignorar no início:</translation>
    </message>
    <message>
        <source>Date form:</source>
        <translation>Forma da data:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Number %1:</source>
        <translation>Número %1:</translation>
    </message>
    <message>
        <source>Bonus %1:</source>
        <translation>Nº da sorte %1:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Coluna %1: %2</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>No ficheiro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Nº da sorte</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lido como</translation>
    </message>
    <message>
        <source>skipped (title or header)</source>
        <translation>ignorada (título ou cabeçalho)</translation>
    </message>
    <message>
        <source>new draw</source>
        <translation>novo sorteio</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>já existente</translation>
    </message>
    <message>
        <source>The first %1 of %2 rows, as they will be read.</source>
        <translation>As primeiras %1 de %2 linhas, tal como serão lidas.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import History Data</source>
        <translation>Importar histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>Result files (*.csv *.txt *.tsv)</source>
        <translation>Ficheiros de resultados (*.csv *.txt *.tsv)</translation>
    </message>
    <message>
        <source>Selected Lottery Lines</source>
        <translation>Apostas de lotaria escolhidas</translation>
    </message>
    <message>
        <source>Check &amp;Lines</source>
        <translation>&amp;Verificar apostas</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>S&amp;ort List</source>
        <translation>&amp;Ordenar lista</translation>
    </message>
    <message>
        <source>Sort Asc.</source>
        <translation>Ordem cresc.</translation>
    </message>
    <message>
        <source>Sort Desc.</source>
        <translation>Ordem decresc.</translation>
    </message>
    <message>
        <source>%d entries selected.</source>
        <translation>%d apostas selecionadas.</translation>
    </message>
    <message>
        <source>Winners per line for the last</source>
        <translation>Prémios por aposta nos últimos</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>sorteios</translation>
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
        <translation>Editor de apostas</translation>
    </message>
    <message>
        <source>Number of lines:</source>
        <translation>Número de apostas:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>D&amp;elete All</source>
        <translation>Eliminar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>C&amp;heck Lines</source>
        <translation>&amp;Verificar apostas</translation>
    </message>
    <message>
        <source>&amp;Load History</source>
        <translation>Carregar &amp;histórico</translation>
    </message>
    <message>
        <source>The list of lines is too large to load into the line editor.
Do you want to open the line editor anyway?</source>
        <translation>A lista de apostas é demasiado grande para o editor de apostas.
Pretende abrir o editor mesmo assim?</translation>
    </message>
    <message>
        <source>Entry %s
is already included in the list.</source>
        <translation>A aposta %s
já está incluída na lista.</translation>
    </message>
    <message>
        <source>Do you want to remove all the lines?</source>
        <translation>Pretende remover todas as apostas?</translation>
    </message>
    <message>
        <source>Lottery Entry</source>
        <translation>Aposta de lotaria</translation>
    </message>
    <message>
        <source>Entry:</source>
        <translation>Aposta:</translation>
    </message>
    <message>
        <source>Select Line Format</source>
        <translation>Escolher formato da aposta</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>&amp;Comma delimited</source>
        <translation>Separados por &amp;vírgulas</translation>
    </message>
    <message>
        <source>&amp;Dash delimited</source>
        <translation>Separados por &amp;hífenes</translation>
    </message>
    <message>
        <source>&amp;Space delimited</source>
        <translation>Separados por &amp;espaços</translation>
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
        <translation>Guardar conjunto de apostas</translation>
    </message>
    <message>
        <source>Line set title:</source>
        <translation>Título do conjunto de apostas:</translation>
    </message>
    <message>
        <source>&amp;New line set</source>
        <translation>&amp;Novo conjunto de apostas</translation>
    </message>
    <message>
        <source>Select Line Set</source>
        <translation>Escolher conjunto de apostas</translation>
    </message>
    <message>
        <source>Print Lines</source>
        <translation>Imprimir apostas</translation>
    </message>
    <message>
        <source>Do you want to print the lines in text format, or do
you want to print them directly on to coupons?</source>
        <translation>Pretende imprimir as apostas em formato de texto,
ou diretamente em boletins?</translation>
    </message>
    <message>
        <source>&amp;Coupon</source>
        <translation>&amp;Boletim</translation>
    </message>
    <message>
        <source>&amp;Text Format</source>
        <translation>Formato de &amp;texto</translation>
    </message>
    <message>
        <source>Printing Coupons</source>
        <translation>A imprimir boletins</translation>
    </message>
    <message>
        <source>Printing Lines</source>
        <translation>A imprimir apostas</translation>
    </message>
    <message>
        <source>Total: %d coupons.</source>
        <translation>Total: %d boletins.</translation>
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
        <translation>Para imprimir um só boletim, introduza o seu número.</translation>
    </message>
    <message>
        <source>To print a range of coupons enter the start and end</source>
        <translation>Para imprimir um intervalo de boletins, introduza o primeiro e o último</translation>
    </message>
    <message>
        <source>coupon numbers, e.g. 12, 24.</source>
        <translation>número, p. ex. 12, 24.</translation>
    </message>
    <message>
        <source>To print a single page enter the page number.</source>
        <translation>Para imprimir uma só página, introduza o seu número.</translation>
    </message>
    <message>
        <source>To print a range of pages enter the start and end</source>
        <translation>Para imprimir um intervalo de páginas, introduza a primeira e a última</translation>
    </message>
    <message>
        <source>page numbers, e.g. 12, 24.</source>
        <translation>página, p. ex. 12, 24.</translation>
    </message>
    <message>
        <source>Print &amp;All</source>
        <translation>Imprimir &amp;tudo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Pré-&amp;visualizar</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurar</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <source>to &apos;%s&apos; on &apos;%s&apos;.</source>
        <translation>para «%s» em «%s».</translation>
    </message>
    <message>
        <source>Printing bar chart</source>
        <translation>A imprimir gráfico de barras</translation>
    </message>
    <message>
        <source>Print Preview - %s</source>
        <translation>Pré-visualização da impressão – %s</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primeira página</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página seguinte</translation>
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
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ajustar à página</translation>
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
        <translation>Mostrar uma página</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Mostrar páginas lado a lado</translation>
    </message>
    <message>
        <source>Show all pages</source>
        <translation>Mostrar todas as páginas</translation>
    </message>
    <message>
        <source>Setup Coupon Print</source>
        <translation>Configurar impressão de boletins</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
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
        <translation>Impressão &amp;invertida</translation>
    </message>
    <message>
        <source>Top left margins</source>
        <translation>Margens superior e esquerda</translation>
    </message>
    <message>
        <source>Main board x margin:</source>
        <translation>Margem x bloco principal:</translation>
    </message>
    <message>
        <source>Main board y margin:</source>
        <translation>Margem y bloco principal:</translation>
    </message>
    <message>
        <source>Bonus balls x margin:</source>
        <translation>Margem x números da sorte:</translation>
    </message>
    <message>
        <source>Bonus balls y margin:</source>
        <translation>Margem y números da sorte:</translation>
    </message>
    <message>
        <source>Printer margins</source>
        <translation>Margens da impressora</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <translation>Margem superior:</translation>
    </message>
    <message>
        <source>Side margin:</source>
        <translation>Margem lateral:</translation>
    </message>
    <message>
        <source>&amp;Find Print Margins</source>
        <translation>&amp;Descobrir margens de impressão</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>Impressão de &amp;teste</translation>
    </message>
    <message>
        <source>Finding The Printer Margins</source>
        <translation>Descobrir as margens da impressora</translation>
    </message>
    <message>
        <source>Select OK to print a vertical and a horizontal line</source>
        <translation>Escolha OK para imprimir uma linha vertical e uma horizontal</translation>
    </message>
    <message>
        <source>in the top left corner of a blank sheet of paper.</source>
        <translation>no canto superior esquerdo de uma folha em branco.</translation>
    </message>
    <message>
        <source>The top printer margin is the distance between the</source>
        <translation>A margem superior da impressora é a distância entre o</translation>
    </message>
    <message>
        <source>top of the paper and the horizontal line.</source>
        <translation>topo do papel e a linha horizontal.</translation>
    </message>
    <message>
        <source>The side printer margin is the distance between the</source>
        <translation>A margem lateral da impressora é a distância entre o</translation>
    </message>
    <message>
        <source>side of the paper and the vertical line.</source>
        <translation>lado do papel e a linha vertical.</translation>
    </message>
    <message>
        <source>All measurements are in units of 0.1mm.</source>
        <translation>Todas as medidas estão em unidades de 0,1 mm.</translation>
    </message>
    <message>
        <source>&amp;Reduced Guarantee</source>
        <translation>Garantia &amp;reduzida</translation>
    </message>
    <message>
        <source>Line Set Statistics</source>
        <translation>Estatísticas do conjunto de apostas</translation>
    </message>
    <message>
        <source>Winning Lines</source>
        <translation>Apostas premiadas</translation>
    </message>
    <message>
        <source>Winning Entries</source>
        <translation>Apostas premiadas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Aposta</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Certos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;View Draw</source>
        <translation>&amp;Ver sorteio</translation>
    </message>
    <message>
        <source>Line Analyser</source>
        <translation>Analisador de apostas</translation>
    </message>
    <message>
        <source>Analyse the properties of a line.</source>
        <translation>Analisar as propriedades de uma aposta.</translation>
    </message>
    <message>
        <source>&amp;Random Line</source>
        <translation>Aposta &amp;aleatória</translation>
    </message>
    <message>
        <source>Draws read: %d</source>
        <translation>Sorteios lidos: %d</translation>
    </message>
    <message>
        <source>Update Source</source>
        <translation>Origem dos dados</translation>
    </message>
    <message>
        <source>Lottery data are downloaded from this location. It is the address of a web server (http:// or https://) or of a folder (file://) that holds the index file updates/updates.txt.</source>
        <translation>Os dados de lotarias são transferidos deste local. É o endereço de um servidor web (http:// ou https://) ou de uma pasta (file://) que contém o ficheiro de índice updates/updates.txt.</translation>
    </message>
    <message>
        <source>&amp;Bundled Source</source>
        <translation>Origem &amp;incluída</translation>
    </message>
    <message>
        <source>Quick Start Wizard</source>
        <translation>Assistente de início rápido</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Seguinte &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Tessor lists sets of winning group filters, based on an</source>
        <translation>O Tessor lista conjuntos de filtros de grupos vencedores, com base numa</translation>
    </message>
    <message>
        <source>analysis of past results.</source>
        <translation>análise dos resultados anteriores.</translation>
    </message>
    <message>
        <source>These filter sets can be a useful starting point for developing</source>
        <translation>Estes conjuntos de filtros podem ser um bom ponto de partida para criar</translation>
    </message>
    <message>
        <source>a set of filters. They can be accessed from the tool bar or</source>
        <translation>um conjunto de filtros. Pode aceder-lhes a partir da barra de ferramentas ou</translation>
    </message>
    <message>
        <source>from the Filters menu.</source>
        <translation>do menu Filtros.</translation>
    </message>
    <message>
        <source>Another approach is to select &quot;Hot&quot; or &quot;Cold&quot; filters.</source>
        <translation>Outra abordagem é escolher filtros «quentes» ou «frios».</translation>
    </message>
    <message>
        <source>These can be accessed from the Filters menu.</source>
        <translation>Pode aceder-lhes a partir do menu Filtros.</translation>
    </message>
    <message>
        <source>Click on the &quot;Load&quot; button to load some group filters.</source>
        <translation>Clique no botão «Carregar» para carregar filtros de grupos.</translation>
    </message>
    <message>
        <source>Next, you can create additional filters based on sets of</source>
        <translation>Em seguida, pode criar mais filtros com base em conjuntos de</translation>
    </message>
    <message>
        <source>numbers.</source>
        <translation>números.</translation>
    </message>
    <message>
        <source>One way of doing this is to select numbers by placing the</source>
        <translation>Uma forma de o fazer é escolher números colocando o</translation>
    </message>
    <message>
        <source>mouse cursor over the bar corresponding to the required</source>
        <translation>ponteiro do rato sobre a barra do número</translation>
    </message>
    <message>
        <source>number and clicking the left mouse button.</source>
        <translation>pretendido e clicando com o botão esquerdo.</translation>
    </message>
    <message>
        <source>Or you can use of the &quot;Winning Number Set&quot; feature to</source>
        <translation>Ou pode usar a função «Conjunto de números vencedores»</translation>
    </message>
    <message>
        <source>generate a set of numbers for you.</source>
        <translation>para gerar um conjunto de números.</translation>
    </message>
    <message>
        <source>You now have some group and number filters loaded into the</source>
        <translation>Tem agora alguns filtros de grupos e de números carregados no</translation>
    </message>
    <message>
        <source>Line Builder.</source>
        <translation>gerador de apostas.</translation>
    </message>
    <message>
        <source>Go back to add more filters if you want to.</source>
        <translation>Volte atrás se quiser adicionar mais filtros.</translation>
    </message>
    <message>
        <source>The next step is to run the Line Builder to generate a list of</source>
        <translation>O passo seguinte é executar o gerador de apostas para obter uma lista de</translation>
    </message>
    <message>
        <source>possible lottery entries based on these filters.</source>
        <translation>apostas possíveis com base nestes filtros.</translation>
    </message>
    <message>
        <source>You may find that the Line Builder has found no lines which</source>
        <translation>Pode acontecer que o gerador não encontre apostas que</translation>
    </message>
    <message>
        <source>match your filters, or it may have found a much larger number</source>
        <translation>cumpram os seus filtros, ou que encontre muitas mais</translation>
    </message>
    <message>
        <source>than you could possibly want.</source>
        <translation>do que alguma vez poderia querer.</translation>
    </message>
    <message>
        <source>The next 2 screens describe ways of dealing with these</source>
        <translation>Os 2 ecrãs seguintes descrevem como lidar com estes</translation>
    </message>
    <message>
        <source>outcomes.</source>
        <translation>resultados.</translation>
    </message>
    <message>
        <source>No lines found:</source>
        <translation>Nenhuma aposta encontrada:</translation>
    </message>
    <message>
        <source>     - change the build options to accept lines which fail</source>
        <translation>     - altere as opções de geração para aceitar apostas que</translation>
    </message>
    <message>
        <source>        one or more  filters.</source>
        <translation>        falhem um ou mais filtros.</translation>
    </message>
    <message>
        <source>     - go back and change your number sets.</source>
        <translation>     - volte atrás e altere os seus conjuntos de números.</translation>
    </message>
    <message>
        <source>     - go back and choose new group filters.</source>
        <translation>     - volte atrás e escolha novos filtros de grupos.</translation>
    </message>
    <message>
        <source>Too many lines found:</source>
        <translation>Demasiadas apostas encontradas:</translation>
    </message>
    <message>
        <source>     - select &quot;Reduce&quot; to reduce the list size - the Help file</source>
        <translation>     - escolha «Reduzir» para encurtar a lista; a ajuda</translation>
    </message>
    <message>
        <source>        explains the features available and how to use them.</source>
        <translation>        explica as funções disponíveis e como usá-las.</translation>
    </message>
    <message>
        <source>     - check &quot;Build reduced list&quot; in the build options and</source>
        <translation>     - assinale «Gerar uma lista reduzida» nas opções</translation>
    </message>
    <message>
        <source>        rebuild the list.</source>
        <translation>        e volte a gerar a lista.</translation>
    </message>
    <message>
        <source>When you are satisfied with your list of lottery entries then you</source>
        <translation>Quando estiver satisfeito com a sua lista de apostas, pode</translation>
    </message>
    <message>
        <source>can test them to see how they would have performed if you</source>
        <translation>verificar como teriam corrido se as tivesse</translation>
    </message>
    <message>
        <source>had entered them in earlier draws.</source>
        <translation>jogado em sorteios anteriores.</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Boa sorte!</translation>
    </message>
    <message>
        <source>Group Filters</source>
        <translation>Filtros de grupos</translation>
    </message>
    <message>
        <source>&amp;Hot/Cold Filters</source>
        <translation>Filtros &amp;quentes/frios</translation>
    </message>
    <message>
        <source>&amp;Winning Filters</source>
        <translation>&amp;Filtros vencedores</translation>
    </message>
    <message>
        <source>You can use the Winning Filters tool or Hot or Cold filters to load a set of group</source>
        <translation>Pode usar a ferramenta Filtros vencedores ou os filtros quentes ou frios para carregar um conjunto de</translation>
    </message>
    <message>
        <source>filters.</source>
        <translation>filtros de grupos.</translation>
    </message>
    <message>
        <source>The Winning Filters tool lets you select filters based on an analysis of the filters</source>
        <translation>A ferramenta Filtros vencedores permite escolher filtros com base numa análise dos filtros</translation>
    </message>
    <message>
        <source>which have done best in past lottery draws.</source>
        <translation>que melhor resultaram em sorteios anteriores.</translation>
    </message>
    <message>
        <source>Hot and cold filters are based on an analysis of how recently each filter has</source>
        <translation>Os filtros quentes e frios baseiam-se numa análise de há quanto tempo cada filtro</translation>
    </message>
    <message>
        <source>occured in a lottery draw, compared with statistical expectations.</source>
        <translation>apareceu num sorteio, comparado com o esperado estatisticamente.</translation>
    </message>
    <message>
        <source>Select a winning filters set and click</source>
        <translation>Escolha um conjunto de filtros vencedores e clique em</translation>
    </message>
    <message>
        <source>&quot;Load Filters&quot;.</source>
        <translation>«Carregar filtros».</translation>
    </message>
    <message>
        <source>To load nothing,</source>
        <translation>Para não carregar nada,</translation>
    </message>
    <message>
        <source>click &quot;Close&quot;.</source>
        <translation>clique em «Fechar».</translation>
    </message>
    <message>
        <source>Use the mouse to select some numbers. Set the &quot;Include .. at</source>
        <translation>Escolha alguns números com o rato. Use «Incluir no máximo .. e pelo</translation>
    </message>
    <message>
        <source>least&quot; controls to specify how many of your selected numbers</source>
        <translation>menos» para indicar quantos dos números escolhidos</translation>
    </message>
    <message>
        <source>to include in your entries.</source>
        <translation>as suas apostas devem incluir.</translation>
    </message>
    <message>
        <source>Click &quot;Next Set&quot; and &quot;Winning Sets&quot;. Select a set, click</source>
        <translation>Clique em «Conjunto seguinte» e «Conjuntos vencedores». Escolha um conjunto, clique em</translation>
    </message>
    <message>
        <source>&quot;Load Set&quot; (the list closes). Set the &quot;Include ..</source>
        <translation>«Carregar conjunto» (a lista fecha-se). Defina «Incluir no máximo ..</translation>
    </message>
    <message>
        <source>at least&quot; controls to 6 - 2 and click &quot;OK&quot;.</source>
        <translation>e pelo menos» para 6 - 2 e clique em «OK».</translation>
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
        <translation>Escolher o idioma dos menus e caixas de diálogo (a partir do próximo início)</translation>
    </message>
    <message>
        <source>The language changes the next time Tessor starts.</source>
        <translation>O idioma muda na próxima vez que o Tessor for iniciado.</translation>
    </message>
    <message>
        <source>The help pages are written in English only. The names of menus and buttons they mention are
the English ones; the program shows them in your language.</source>
        <translation>As páginas de ajuda estão escritas apenas em inglês. Os menus e botões que referem têm
o nome em inglês; o programa mostra-os no seu idioma.</translation>
    </message>
    <message>
        <source>Load some
group
filters</source>
        <translation>Carregar
filtros
de grupos</translation>
    </message>
    <message>
        <source>Load some
number
filters</source>
        <translation>Carregar
filtros
de números</translation>
    </message>
    <message>
        <source>Build
lottery
entries</source>
        <translation>Gerar
apostas
de lotaria</translation>
    </message>
    <message>
        <source>Line
Builder
options</source>
        <translation>Opções
do gerador
de apostas</translation>
    </message>
    <message>
        <source>Reduce
lottery
entries</source>
        <translation>Reduzir
apostas
de lotaria</translation>
    </message>
    <message>
        <source>Check
entries
</source>
        <translation>Verificar
apostas
</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file will be deleted and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Os dados do ficheiro de lotaria %s estão danificados.
O ficheiro será eliminado; pode obter uma cópia nova
escolhendo
&apos;Update Results&apos;, &apos;All Lotteries&apos;
no menu Ficheiro.</translation>
    </message>
    <message>
        <source>Could not open file %s to save lottery data.</source>
        <translation>Não foi possível abrir o ficheiro %s para guardar os dados da lotaria.</translation>
    </message>
    <message>
        <source>The history file is corrupt.</source>
        <translation>O ficheiro de histórico está danificado.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>%s: File error: %s</source>
        <translation>%s: erro de ficheiro: %s</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on file %s.</source>
        <translation>Um erro desconhecido impediu a conclusão
de uma operação no ficheiro %s.</translation>
    </message>
    <message>
        <source>An unknown error has prevented the successful
completion of an operation on a file.</source>
        <translation>Um erro desconhecido impediu a conclusão
de uma operação num ficheiro.</translation>
    </message>
    <message>
        <source>The file %s is being changed by another program.
Select Retry to try again or Cancel to leave it as it is.</source>
        <translation>O ficheiro %s está a ser alterado por outro programa.
Escolha Repetir para tentar de novo ou Cancelar para o deixar como está.</translation>
    </message>
    <message>
        <source>Rollover</source>
        <translation>Jackpot acumulado</translation>
    </message>
    <message>
        <source>Last Draw</source>
        <translation>Último sorteio</translation>
    </message>
    <message>
        <source>Last %3d Draws</source>
        <translation>Últimos %3d sorteios</translation>
    </message>
    <message>
        <source>All %d Draws</source>
        <translation>Todos os %d sorteios</translation>
    </message>
    <message>
        <source>%d balls, %d numbers</source>
        <translation>%d bolas, %d números</translation>
    </message>
    <message>
        <source>%d balls + 1 bonus ball, %d numbers</source>
        <translation>%d bolas + 1 número da sorte, %d números</translation>
    </message>
    <message>
        <source>%d balls + 2 bonus balls, %d numbers</source>
        <translation>%d bolas + 2 números da sorte, %d números</translation>
    </message>
    <message>
        <source>only</source>
        <translation>só</translation>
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
        <translation>Os filtros vencedores desta lotaria serão calculados com
os últimos %d sorteios. Este cálculo pode demorar
muito tempo.

Pretende repor a base deste cálculo
nos últimos 50 sorteios?</translation>
    </message>
    <message>
        <source>Missing Lottery History</source>
        <translation>Histórico da lotaria em falta</translation>
    </message>
    <message>
        <source>The history data for this lottery is missing. It can be downloaded</source>
        <translation>O histórico desta lotaria está em falta. Pode ser transferido</translation>
    </message>
    <message>
        <source>&amp;Download History Data Now</source>
        <translation>&amp;Transferir o histórico agora</translation>
    </message>
    <message>
        <source>Download &amp;Later</source>
        <translation>Transferir &amp;mais tarde</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not the name of a file in the working folder.</source>
        <translation>«%s» não é o nome de um ficheiro da pasta de trabalho.</translation>
    </message>
    <message>
        <source>The lottery file %s names itself as its history file.</source>
        <translation>O ficheiro de lotaria %s indica-se a si próprio como ficheiro de histórico.</translation>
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
        <translation>d é o número do sorteio do dia,
</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Os dados de lotaria podem ser importados de um ficheiro de texto no formato seguinte:

%s%s n1 n2 n3 n4 n5 n6

onde %s é a data do sorteio,
%se n1, n2... são os números sorteados.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5

where %s is the date of the draw,
%sand n1, n2... are the numbers drawn.</source>
        <translation>Os dados de lotaria podem ser importados de um ficheiro de texto no formato seguinte:

%s%s n1 n2 n3 n4 n5

onde %s é a data do sorteio,
%se n1, n2... são os números sorteados.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn,
and Bn is the bonus number.</source>
        <translation>Os dados de lotaria podem ser importados de um ficheiro de texto no formato seguinte:

%s%s n1 n2 n3 n4 n5 n6 Bn

onde %s é a data do sorteio,
%sn1, n2... são os números sorteados
e Bn é o número da sorte.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 Bn

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn is the bonus number.</source>
        <translation>Os dados de lotaria podem ser importados de um ficheiro de texto no formato seguinte:

%s%s n1 n2 n3 n4 n5 Bn

onde %s é a data do sorteio,
%sn1, n2... são os números sorteados
e Bn é o número da sorte.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and Bn1 and Bn2 are the bonus numbers.</source>
        <translation>Os dados de lotaria podem ser importados de um ficheiro de texto no formato seguinte:

%s%s n1 n2 n3 n4 n5 n6 Bn1 Bn2

onde %s é a data do sorteio,
%sn1, n2... são os números sorteados
e Bn1 e Bn2 são os números da sorte.</translation>
    </message>
    <message>
        <source>Lottery data can be imported from a text file using the following format:

%s%s n1 n2 n3 n4 n5 B1 B2

where %s is the date of the draw,
%sn1, n2... are the numbers drawn
and B1 and B2 are the bonus numbers.</source>
        <translation>Os dados de lotaria podem ser importados de um ficheiro de texto no formato seguinte:

%s%s n1 n2 n3 n4 n5 B1 B2

onde %s é a data do sorteio,
%sn1, n2... são os números sorteados
e B1 e B2 são os números da sorte.</translation>
    </message>
    <message>
        <source>Import From Text File</source>
        <translation>Importar de ficheiro de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt) |*.txt||</source>
        <translation>Text files (*.txt) |*.txt||</translation>
    </message>
    <message>
        <source>You cannot enter a result for a future date.</source>
        <translation>Não pode introduzir um resultado para uma data futura.</translation>
    </message>
    <message>
        <source>The line:

%s
has an invalid date and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>A linha:

%s
tem uma data inválida e será ignorada.
Escolha OK para continuar ou Cancelar para interromper a importação.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid numbers and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>A linha:

%s
contém números inválidos e será ignorada.
Escolha OK para continuar ou Cancelar para interromper a importação.</translation>
    </message>
    <message>
        <source>The line:

%s
contains invalid payout values and will be ignored.
Select OK to continue or Cancel to abort data import.</source>
        <translation>A linha:

%s
contém valores de prémios inválidos e será ignorada.
Escolha OK para continuar ou Cancelar para interromper a importação.</translation>
    </message>
    <message>
        <source>File %s contains two entries for

%s

Please correct this error and then try again.</source>
        <translation>O ficheiro %s contém duas entradas para

%s

Corrija este erro e tente novamente.</translation>
    </message>
    <message>
        <source>Duplicate Date</source>
        <translation>Data duplicada</translation>
    </message>
    <message>
        <source>An entry for %s already exists.</source>
        <translation>Já existe uma entrada para %s.</translation>
    </message>
    <message>
        <source>&amp;Accept the new entry</source>
        <translation>&amp;Aceitar a nova entrada</translation>
    </message>
    <message>
        <source>Accept all &amp;duplicate entries</source>
        <translation>Aceitar todas as entradas &amp;duplicadas</translation>
    </message>
    <message>
        <source>&amp;Reject all duplicate entrties</source>
        <translation>&amp;Rejeitar todas as entradas duplicadas</translation>
    </message>
    <message>
        <source>&amp;Cancel history import</source>
        <translation>&amp;Cancelar a importação do histórico</translation>
    </message>
    <message>
        <source>Imported data  for %d lottery draws.</source>
        <translation>Dados importados de %d sorteios de lotaria.</translation>
    </message>
    <message>
        <source>Delete the entry for %s ?</source>
        <translation>Eliminar a entrada de %s?</translation>
    </message>
    <message>
        <source>The year must be entered in 4 digit format.</source>
        <translation>O ano tem de ser introduzido com 4 algarismos.</translation>
    </message>
    <message>
        <source>Cannot save results for dates earlier than 1st January 1960.</source>
        <translation>Não é possível guardar resultados anteriores a 1 de janeiro de 1960.</translation>
    </message>
    <message>
        <source>Please enter a valid date in the selected format.</source>
        <translation>Introduza uma data válida no formato escolhido.</translation>
    </message>
    <message>
        <source>Please enter values below 100,000,000.</source>
        <translation>Introduza valores inferiores a 100,000,000.</translation>
    </message>
    <message>
        <source>There is no entry for %s.</source>
        <translation>Não há nenhuma entrada para %s.</translation>
    </message>
    <message>
        <source>Please enter the lottery name.</source>
        <translation>Introduza o nome da lotaria.</translation>
    </message>
    <message>
        <source>This lottery name is already in use.</source>
        <translation>Este nome de lotaria já está a ser usado.</translation>
    </message>
    <message>
        <source>Please enter the name of the lottery file.</source>
        <translation>Introduza o nome do ficheiro de lotaria.</translation>
    </message>
    <message>
        <source>You have specified that the lottery uses bonus balls,
but you have not selected any of the bonus ball
winning combinations.
</source>
        <translation>Indicou que a lotaria usa números da sorte,
mas não escolheu nenhuma combinação vencedora
com número da sorte.
</translation>
    </message>
    <message>
        <source>A coordinate is missing for number %d.</source>
        <translation>Falta uma coordenada para o número %d.</translation>
    </message>
    <message>
        <source>Invalid value for boards per coupon (%d).</source>
        <translation>Valor inválido para blocos por boletim (%d).</translation>
    </message>
    <message>
        <source>Data for Block y is missing.</source>
        <translation>Falta o valor y do bloco.</translation>
    </message>
    <message>
        <source>Data for TopLeftMargins.y is missing.</source>
        <translation>Falta o valor y das margens superior e esquerda.</translation>
    </message>
    <message>
        <source>Data for CouponDimensions.y is missing.</source>
        <translation>Falta o valor y das dimensões do boletim.</translation>
    </message>
    <message>
        <source>Data for CouponNumber.y is missing.</source>
        <translation>Falta o valor y do número do boletim.</translation>
    </message>
    <message>
        <source>A lottery file %s already exists.</source>
        <translation>Já existe um ficheiro de lotaria %s.</translation>
    </message>
    <message>
        <source>The name of the lottery file can have at most 8 characters.</source>
        <translation>O nome do ficheiro de lotaria pode ter no máximo 8 caracteres.</translation>
    </message>
    <message>
        <source>%d of the draws held for this lottery do not fit these settings.
The settings have not been changed.</source>
        <translation>%d dos sorteios desta lotaria não correspondem a estas definições.
As definições não foram alteradas.</translation>
    </message>
    <message>
        <source>You cannot copy a file to itself.</source>
        <translation>Não é possível copiar um ficheiro para si próprio.</translation>
    </message>
    <message>
        <source>Confirm Replace File</source>
        <translation>Confirmar a substituição do ficheiro</translation>
    </message>
    <message>
        <source>Replace file:</source>
        <translation>Substituir o ficheiro:</translation>
    </message>
    <message>
        <source>With file:</source>
        <translation>Pelo ficheiro:</translation>
    </message>
    <message>
        <source>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</source>
        <translation>%ld bytes  %02d/%02d/%04d  %02d:%02d:%02d</translation>
    </message>
    <message>
        <source>File %s has been copied to %s.</source>
        <translation>O ficheiro %s foi copiado para %s.</translation>
    </message>
    <message>
        <source>File %s has been copied to the Tessor working directory.</source>
        <translation>O ficheiro %s foi copiado para a pasta de trabalho do Tessor.</translation>
    </message>
    <message>
        <source>File %s belongs to the lottery in use and cannot be replaced now.
Open another lottery first.</source>
        <translation>O ficheiro %s pertence à lotaria em uso e não pode ser substituído agora.
Abra primeiro outra lotaria.</translation>
    </message>
    <message>
        <source>The data held in the lottery file %s is corrupt.
The file has been renamed %s and a fresh copy can
be obtained by selecting
&apos;Update Results&apos;, &apos;All Lotteries&apos;
in the File menu.</source>
        <translation>Os dados do ficheiro de lotaria %s estão danificados.
O ficheiro foi renomeado %s; pode obter uma cópia nova
escolhendo
&apos;Update Results&apos;, &apos;All Lotteries&apos;
no menu Ficheiro.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery that this program cannot use.
The file has been left as it is.</source>
        <translation>O ficheiro de lotaria %s descreve uma lotaria que este programa não pode usar.
O ficheiro foi deixado como estava.</translation>
    </message>
    <message>
        <source>Draws added: %d</source>
        <translation>Sorteios adicionados: %d</translation>
    </message>
    <message>
        <source>Already held (left as they are): %d</source>
        <translation>Já existentes (mantidos como estão): %d</translation>
    </message>
    <message>
        <source>Rows skipped: %d</source>
        <translation>Linhas ignoradas: %d</translation>
    </message>
    <message>
        <source>    row %d: %s</source>
        <translation>    linha %d: %s</translation>
    </message>
    <message>
        <source>    [%d more]</source>
        <translation>    [mais %d]</translation>
    </message>
    <message>
        <source>Nothing was imported; the history is unchanged.</source>
        <translation>Nada foi importado; o histórico não foi alterado.</translation>
    </message>
    <message>
        <source>The history could not be saved; it is unchanged.</source>
        <translation>Não foi possível guardar o histórico; não foi alterado.</translation>
    </message>
    <message>
        <source>bad date</source>
        <translation>data inválida</translation>
    </message>
    <message>
        <source>number out of range</source>
        <translation>número fora do intervalo</translation>
    </message>
    <message>
        <source>repeated number</source>
        <translation>número repetido</translation>
    </message>
    <message>
        <source>too few numbers</source>
        <translation>números a menos</translation>
    </message>
    <message>
        <source>duplicate date</source>
        <translation>data duplicada</translation>
    </message>
    <message>
        <source>bad prize amount</source>
        <translation>valor de prémio inválido</translation>
    </message>
    <message>
        <source>The file holds no rows to read.</source>
        <translation>O ficheiro não contém linhas para ler.</translation>
    </message>
    <message>
        <source>No column of the file holds draw dates.</source>
        <translation>Nenhuma coluna do ficheiro contém datas de sorteio.</translation>
    </message>
    <message>
        <source>The dates can be read as DD/MM/YYYY or as MM/DD/YYYY: choose the date form.</source>
        <translation>As datas podem ser lidas como DD/MM/YYYY ou como MM/DD/YYYY: escolha a forma da data.</translation>
    </message>
    <message>
        <source>The file has too few columns of numbers: this lottery draws %d numbers and %d bonus numbers.</source>
        <translation>O ficheiro tem poucas colunas de números: esta lotaria sorteia %d números e %d números da sorte.</translation>
    </message>
    <message>
        <source>No row of the file could be read as a draw.</source>
        <translation>Nenhuma linha do ficheiro pôde ser lida como um sorteio.</translation>
    </message>
    <message>
        <source>Inner/Outer data is not available for this lottery.
This filter can only be used when data on the
coupon layout has been entered.</source>
        <translation>Os dados interior/exterior não estão disponíveis para esta lotaria.
Este filtro só pode ser usado depois de introduzidos
os dados da disposição do boletim.</translation>
    </message>
    <message>
        <source>Data on previous draws is not available.</source>
        <translation>Os dados de sorteios anteriores não estão disponíveis.</translation>
    </message>
    <message>
        <source>A Bankers filter could not be added
as a Bankers filter already exists.</source>
        <translation>Não foi possível adicionar um filtro de números fixos
porque já existe um.</translation>
    </message>
    <message>
        <source>A Bonus Balls filter could not be added
as a Bonus Balls filter already exists.</source>
        <translation>Não foi possível adicionar um filtro de números da sorte
porque já existe um.</translation>
    </message>
    <message>
        <source>You must select at least 2 bonus balls.</source>
        <translation>Tem de escolher pelo menos 2 números da sorte.</translation>
    </message>
    <message>
        <source>Number Pair filters are limited to a maximum of 3. In consequence,
%d Number Pair filters(s) could not be added.</source>
        <translation>Os filtros de pares de números estão limitados a 3. Por isso,
não foi possível adicionar %d filtro(s) de pares.</translation>
    </message>
    <message>
        <source>Number Triad filters are limited to a maximum of 3. In consequence,
%d Number Triad filter(s) could not be added.</source>
        <translation>Os filtros de trios de números estão limitados a 3. Por isso,
não foi possível adicionar %d filtro(s) de trios.</translation>
    </message>
    <message>
        <source>This number pair has already been selected.</source>
        <translation>Este par de números já foi escolhido.</translation>
    </message>
    <message>
        <source>This number triad has already been selected.</source>
        <translation>Este trio de números já foi escolhido.</translation>
    </message>
    <message>
        <source>One or more &quot;%s&quot; user filters are currently in use.
These must be removed before you can edit this filter.</source>
        <translation>Um ou mais filtros do utilizador «%s» estão em uso.
Têm de ser removidos antes de poder editar este filtro.</translation>
    </message>
    <message>
        <source>A &quot;%s&quot; user filter cannot be loaded
because no filter of this type is currently defined.</source>
        <translation>Não é possível carregar um filtro do utilizador «%s»
porque não está definido nenhum filtro deste tipo.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this filter?</source>
        <translation>Tem a certeza de que pretende eliminar este filtro?</translation>
    </message>
    <message>
        <source>User defined - %s</source>
        <translation>Definido pelo utilizador - %s</translation>
    </message>
    <message>
        <source>Odd - Even</source>
        <translation>Ímpares - Pares</translation>
    </message>
    <message>
        <source>Low - High</source>
        <translation>Baixos - Altos</translation>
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
        <translation>Amplitude da aposta</translation>
    </message>
    <message>
        <source>Sum of Line</source>
        <translation>Soma da aposta</translation>
    </message>
    <message>
        <source>Last Digit</source>
        <translation>Último algarismo</translation>
    </message>
    <message>
        <source>Sum of Digits</source>
        <translation>Soma dos algarismos</translation>
    </message>
    <message>
        <source>With Last Draw</source>
        <translation>Com o último sorteio</translation>
    </message>
    <message>
        <source>1st to 2nd</source>
        <translation>1.º ao 2.º</translation>
    </message>
    <message>
        <source>2nd to 3rd</source>
        <translation>2.º ao 3.º</translation>
    </message>
    <message>
        <source>3rd to 4th</source>
        <translation>3.º ao 4.º</translation>
    </message>
    <message>
        <source>4th to 5th</source>
        <translation>4.º ao 5.º</translation>
    </message>
    <message>
        <source>5th to 6th</source>
        <translation>5.º ao 6.º</translation>
    </message>
    <message>
        <source>Bankers</source>
        <translation>Números fixos</translation>
    </message>
    <message>
        <source>Number Sets</source>
        <translation>Conjuntos de números</translation>
    </message>
    <message>
        <source>Number Pairs</source>
        <translation>Pares de números</translation>
    </message>
    <message>
        <source>Number Triads</source>
        <translation>Trios de números</translation>
    </message>
    <message>
        <source>Bonus Balls</source>
        <translation>Números da sorte</translation>
    </message>
    <message>
        <source>This title has already been used.</source>
        <translation>Este título já foi usado.</translation>
    </message>
    <message>
        <source>A filter set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>O título de um conjunto de filtros não pode conter «]» nem caracteres de controlo.</translation>
    </message>
    <message>
        <source>This filter file contains no usable filter sets. This may
be because it contains filter sets designed for use by
lotteries in which the number of balls drawn is different
from the current lottery.</source>
        <translation>Este ficheiro de filtros não contém conjuntos utilizáveis. Talvez
contenha conjuntos de filtros feitos para
lotarias que sorteiam um número de bolas diferente
do da lotaria atual.</translation>
    </message>
    <message>
        <source>Filter set &quot;%s&quot; in file &quot;%s&quot;
is not valid for the current lottery.</source>
        <translation>O conjunto de filtros «%s» do ficheiro «%s»
não é válido para a lotaria atual.</translation>
    </message>
    <message>
        <source>You already have some filters loaded. Do you want
to replace these filters or add to them?</source>
        <translation>Já tem filtros carregados. Pretende
substituí-los ou acrescentar-lhes outros?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>This filter set contains %d Inner/Outer filter(s) which cannot
be loaded because Inner/Outer data is not available for
this lottery..</source>
        <translation>Este conjunto contém %d filtro(s) interior/exterior que não
podem ser carregados porque os dados interior/exterior não estão
disponíveis para esta lotaria.</translation>
    </message>
    <message>
        <source>Delete filter set:  &quot;%s&quot;?</source>
        <translation>Eliminar o conjunto de filtros:  «%s»?</translation>
    </message>
    <message>
        <source>This file name is already in use.
Please choose a new name.</source>
        <translation>Este nome de ficheiro já está a ser usado.
Escolha outro nome.</translation>
    </message>
    <message>
        <source>Invalid file name.
Please enter a new name.</source>
        <translation>Nome de ficheiro inválido.
Introduza outro nome.</translation>
    </message>
    <message>
        <source>Line set &quot;%s&quot; is corrupt (line %d).</source>
        <translation>O conjunto de apostas «%s» está danificado (linha %d).</translation>
    </message>
    <message>
        <source>An out of sequence line has been detected: %s</source>
        <translation>Foi detetada uma aposta fora de ordem: %s</translation>
    </message>
    <message>
        <source>Delete line set:  &quot;%s&quot;?</source>
        <translation>Eliminar o conjunto de apostas:  «%s»?</translation>
    </message>
    <message>
        <source>You already have some lines loaded. Do you want
to replace these lines or add to them?</source>
        <translation>Já tem apostas carregadas. Pretende
substituí-las ou acrescentar-lhes outras?</translation>
    </message>
    <message>
        <source>A line set title cannot contain &quot;]&quot; or control characters.</source>
        <translation>O título de um conjunto de apostas não pode conter «]» nem caracteres de controlo.</translation>
    </message>
    <message>
        <source>These lines carry no bonus numbers, which every line of this lottery needs.
Choose the bonus balls with the Bonus Balls filter and build the lines again.
Nothing was saved.</source>
        <translation>Estas apostas não têm números da sorte, de que todas as apostas desta lotaria precisam.
Escolha os números da sorte com o filtro de números da sorte e gere as apostas de novo.
Nada foi guardado.</translation>
    </message>
    <message>
        <source>The line %s is not a line of this lottery and cannot be saved.
Nothing was saved.</source>
        <translation>A aposta %s não é uma aposta desta lotaria e não pode ser guardada.
Nada foi guardado.</translation>
    </message>
    <message>
        <source>Building Reduced List</source>
        <translation>A gerar a lista reduzida</translation>
    </message>
    <message>
        <source>Target: at least 1 line having %d numbers correct.</source>
        <translation>Objetivo: pelo menos 1 aposta com %d números certos.</translation>
    </message>
    <message>
        <source>Target: at least %d lines having %d numbers correct.</source>
        <translation>Objetivo: pelo menos %d apostas com %d números certos.</translation>
    </message>
    <message>
        <source>Optimising for : Maximum return</source>
        <translation>A otimizar para: máximos prémios</translation>
    </message>
    <message>
        <source>Optimising for: minimum entries</source>
        <translation>A otimizar para: mínimo de apostas</translation>
    </message>
    <message>
        <source>Reduced list size       :</source>
        <translation>Tamanho da lista reduzida:</translation>
    </message>
    <message>
        <source>List Reduction Results</source>
        <translation>Resultados da redução</translation>
    </message>
    <message>
        <source>Lines in full list:</source>
        <translation>Apostas na lista completa:</translation>
    </message>
    <message>
        <source>Lines in reduced list:</source>
        <translation>Apostas na lista reduzida:</translation>
    </message>
    <message>
        <source>Reduction ratio:</source>
        <translation>Taxa de redução:</translation>
    </message>
    <message>
        <source>Line Statistics Results</source>
        <translation>Resultados das estatísticas das apostas</translation>
    </message>
    <message>
        <source>Lines in filter set:</source>
        <translation>Apostas do conjunto de filtros:</translation>
    </message>
    <message>
        <source>Test lines:</source>
        <translation>Apostas de teste:</translation>
    </message>
    <message>
        <source>Test lines/filter lines:</source>
        <translation>Apostas de teste/apostas filtradas:</translation>
    </message>
    <message>
        <source>and also %s entries having</source>
        <translation>e também %s apostas com</translation>
    </message>
    <message>
        <source>of lines give %s entry having</source>
        <translation>das apostas dão %s aposta com</translation>
    </message>
    <message>
        <source>of lines give %s entries having</source>
        <translation>das apostas dão %s apostas com</translation>
    </message>
    <message>
        <source>No entries found with</source>
        <translation>Nenhuma aposta encontrada com</translation>
    </message>
    <message>
        <source>%d correct.</source>
        <translation>%d números certos.</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %d entry with %d correct</source>
        <translation>Prémio mínimo garantido: %d aposta com %d números certos</translation>
    </message>
    <message>
        <source>Guaranteed minimum win: %ld entries with %d correct</source>
        <translation>Prémio mínimo garantido: %ld apostas com %d números certos</translation>
    </message>
    <message>
        <source>This list cannot be reduced.</source>
        <translation>Esta lista não pode ser reduzida.</translation>
    </message>
    <message>
        <source>%s (reduced)</source>
        <translation>%s (reduzida)</translation>
    </message>
    <message>
        <source>The current set of lines is not a reduced list, so there is</source>
        <translation>O conjunto de apostas atual não é uma lista reduzida, pelo que não há</translation>
    </message>
    <message>
        <source>no full list against which to check its performance.</source>
        <translation>nenhuma lista completa com que verificar o seu desempenho.</translation>
    </message>
    <message>
        <source>Instead, the lines will be assessed as if they were a</source>
        <translation>Em vez disso, as apostas serão avaliadas como se fossem uma</translation>
    </message>
    <message>
        <source>reduced list of the full 14 million possible lottery entries.</source>
        <translation>lista reduzida dos 14 milhões de apostas possíveis.</translation>
    </message>
    <message>
        <source>reduced list based on the currently loaded filters.</source>
        <translation>lista reduzida com base nos filtros carregados agora.</translation>
    </message>
    <message>
        <source>Carrying out this check may take a long time. Are you</source>
        <translation>Esta verificação pode demorar muito tempo. Tem a</translation>
    </message>
    <message>
        <source>sure that you want to continue?</source>
        <translation>certeza de que pretende continuar?</translation>
    </message>
    <message>
        <source>Checking draw %d for winning lines....</source>
        <translation>A verificar o sorteio %d em busca de apostas premiadas....</translation>
    </message>
    <message>
        <source>Sorry, no winning lines found!</source>
        <translation>Lamentamos, nenhuma aposta premiada encontrada!</translation>
    </message>
    <message>
        <source>       - There are too many winning lines to display at this level -</source>
        <translation>       - Há demasiadas apostas premiadas para mostrar neste nível -</translation>
    </message>
    <message>
        <source> + %d Jackpots!</source>
        <translation> + %d jackpots!</translation>
    </message>
    <message>
        <source>Winning entries:</source>
        <translation>Apostas premiadas:</translation>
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
        <translation>Apostas verificadas:</translation>
    </message>
    <message>
        <source>Draws checked:</source>
        <translation>Sorteios verificados:</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Prémio em</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>%d+ correct</source>
        <translation>%d+ certos</translation>
    </message>
    <message>
        <source>%d correct</source>
        <translation>%d certos</translation>
    </message>
    <message>
        <source> with bonus</source>
        <translation> com nº da sorte</translation>
    </message>
    <message>
        <source>The list of lines is too large to display.

Do you want to check for winning lines anyway?</source>
        <translation>A lista de apostas é demasiado grande para ser mostrada.

Pretende procurar apostas premiadas mesmo assim?</translation>
    </message>
    <message>
        <source>File &quot;%s&quot; not found on the server.</source>
        <translation>Ficheiro «%s» não encontrado no servidor.</translation>
    </message>
    <message>
        <source>Could not open file &quot;%s&quot; on the server.&lt;%ld&gt;

Try again?</source>
        <translation>Não foi possível abrir o ficheiro «%s» no servidor.&lt;%ld&gt;

Tentar de novo?</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Ligação à Internet</translation>
    </message>
    <message>
        <source>An attempt by Tessor to connect to the Internet has failed.
The connection is needed to update operating files.</source>
        <translation>A tentativa do Tessor de se ligar à Internet falhou.
A ligação é necessária para atualizar os ficheiros de trabalho.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Lottery &quot;%s&quot; is not supported.</source>
        <translation>A lotaria «%s» não é suportada.</translation>
    </message>
    <message>
        <source>Updating History Data</source>
        <translation>A atualizar o histórico</translation>
    </message>
    <message>
        <source>Reading history data for lottery:</source>
        <translation>A ler o histórico da lotaria:</translation>
    </message>
    <message>
        <source>Updating Lottery Data</source>
        <translation>A atualizar os dados de lotaria</translation>
    </message>
    <message>
        <source>Reading data for lottery:</source>
        <translation>A ler os dados da lotaria:</translation>
    </message>
    <message>
        <source>Missing Lottery Data</source>
        <translation>Dados da lotaria em falta</translation>
    </message>
    <message>
        <source>The program has been unable to update results for your
current lottery. You can either continue to use existing
data, try later, or open another lottery.</source>
        <translation>O programa não conseguiu atualizar os resultados da sua
lotaria atual. Pode continuar a usar os dados existentes,
tentar mais tarde ou abrir outra lotaria.</translation>
    </message>
    <message>
        <source>Open Another Lottery</source>
        <translation>Abrir outra lotaria</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Sorry, no new lotteries available.</source>
        <translation>Lamentamos, não há novas lotarias disponíveis.</translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Lottery</source>
        <translation>Lotaria</translation>
    </message>
    <message>
        <source>Draws added</source>
        <translation>Sorteios adicionados</translation>
    </message>
    <message>
        <source>new draws have been added to your history files.</source>
        <translation>novos sorteios foram adicionados aos seus ficheiros de histórico.</translation>
    </message>
    <message>
        <source>Please compare these results with the official results of the lottery
before you throw away any coupons.</source>
        <translation>Compare estes resultados com os resultados oficiais da lotaria
antes de deitar fora qualquer boletim.</translation>
    </message>
    <message>
        <source>No update source is set, so there is nothing to download from.

Choose one with File &gt; Download Lottery Data &gt; Update Source...: the bundled demo source, or the address of a web server that holds updates/updates.txt.</source>
        <translation>Não está definida nenhuma origem de atualizações, pelo que não há nada a transferir.

Escolha uma em File &gt; Download Lottery Data &gt; Update Source...: a origem de demonstração incluída ou o endereço de um servidor web que contenha updates/updates.txt.</translation>
    </message>
    <message>
        <source>Could not reach the update source at &quot;%s&quot;:
%s</source>
        <translation>Não foi possível aceder à origem de atualizações «%s»:
%s</translation>
    </message>
    <message>
        <source>Check the address (File &gt; Download Lottery Data &gt; Update Source...) and that its server is running, then try again.</source>
        <translation>Verifique o endereço (File &gt; Download Lottery Data &gt; Update Source...) e se o servidor está a funcionar, e tente novamente.</translation>
    </message>
    <message>
        <source>The %d draws held for &quot;%s&quot; are kept; none were added.</source>
        <translation>Os %d sorteios existentes de «%s» são mantidos; nenhum foi adicionado.</translation>
    </message>
    <message>
        <source>The update source does not offer &quot;%s&quot;.</source>
        <translation>A origem de atualizações não oferece «%s».</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not offered by the update source, so its results are kept by hand.

Add new draws with View &gt; History, or read a results file with File &gt; File Transfers &gt; Import History Data.</source>
        <translation>«%s» não é oferecida pela origem de atualizações, pelo que os seus resultados são mantidos à mão.

Adicione novos sorteios com View &gt; History ou leia um ficheiro de resultados com File &gt; File Transfers &gt; Import History Data.</translation>
    </message>
    <message>
        <source>None of the lotteries held here is offered by the update source, so there is nothing to update.

Lotteries you keep by hand get their results from View &gt; History or File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries fetches those the source offers.</source>
        <translation>Nenhuma das lotarias existentes é oferecida pela origem de atualizações, pelo que não há nada a atualizar.

As lotarias mantidas à mão obtêm os resultados em View &gt; History ou File &gt; File Transfers &gt; Import History Data; File &gt; Download Lottery Data &gt; New Lotteries transfere as que a origem oferece.</translation>
    </message>
    <message>
        <source>These histories could not be fetched:</source>
        <translation>Não foi possível obter estes históricos:</translation>
    </message>
    <message>
        <source>The update index offers &quot;%s&quot;, which is not a plain lottery file name. It has been skipped.</source>
        <translation>O índice de atualizações oferece «%s», que não é um simples nome de ficheiro de lotaria. Foi ignorado.</translation>
    </message>
    <message>
        <source>The update index gives &quot;%s&quot; as a location of lottery data, which is not allowed. The update has been stopped.</source>
        <translation>O índice de atualizações indica «%s» como local de dados de lotaria, o que não é permitido. A atualização foi interrompida.</translation>
    </message>
    <message>
        <source>The lottery file &quot;%s&quot; on the server is not a valid lottery file. It has not been saved.</source>
        <translation>O ficheiro de lotaria «%s» no servidor não é um ficheiro de lotaria válido. Não foi guardado.</translation>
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
        <translation>Estatísticas de grupos</translation>
    </message>
    <message>
        <source>Winning Number Statistics</source>
        <translation>Estatísticas dos números sorteados</translation>
    </message>
    <message>
        <source>Draws Statistics</source>
        <translation>Estatísticas de sorteios</translation>
    </message>
    <message>
        <source>Winning Number Pair Statistics</source>
        <translation>Estatísticas dos pares sorteados</translation>
    </message>
    <message>
        <source>Winning Number Triads Statistics</source>
        <translation>Estatísticas dos trios sorteados</translation>
    </message>
    <message>
        <source>Selected Lines</source>
        <translation>Apostas escolhidas</translation>
    </message>
    <message>
        <source>Lotto coupon</source>
        <translation>Boletim de lotaria</translation>
    </message>
    <message>
        <source>Winning Number Pairs</source>
        <translation>Pares sorteados</translation>
    </message>
    <message>
        <source>Winning Number Triads</source>
        <translation>Trios sorteados</translation>
    </message>
    <message>
        <source>Page %d</source>
        <translation>Página %d</translation>
    </message>
    <message>
        <source> continued...</source>
        <translation> (continuação)...</translation>
    </message>
    <message>
        <source>Tessor Filters : %s</source>
        <translation>Filtros do Tessor : %s</translation>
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
        <translation>Cima</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Coupon  %d</source>
        <translation>Boletim  %d</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; is designed to be printed
on paper size A4 in portrait orientation.</source>
        <translation>O documento «%s» foi feito para ser impresso
em papel A4 na orientação vertical.</translation>
    </message>
    <message>
        <source>Could not set printer abort procedure.</source>
        <translation>Não foi possível definir o procedimento de cancelamento da impressora.</translation>
    </message>
    <message>
        <source>Please enter a number, or pair of numbers,
between 1 and %d.</source>
        <translation>Introduza um número, ou um par de números,
entre 1 e %d.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer is too small
to accommodate this image in landscape orientation.
Please reset to portrait orientation and try again.</source>
        <translation>O tamanho de papel escolhido para a impressora é demasiado pequeno
para esta imagem na orientação horizontal.
Volte à orientação vertical e tente novamente.</translation>
    </message>
    <message>
        <source>The paper size selected for the printer
is too small to accommodate this image.</source>
        <translation>O tamanho de papel escolhido para a impressora
é demasiado pequeno para esta imagem.</translation>
    </message>
    <message>
        <source>The coupon must have between 1 and %d boards.</source>
        <translation>O boletim tem de ter entre 1 e %d blocos.</translation>
    </message>
    <message>
        <source>Boards across must be between 1 and the number of boards.</source>
        <translation>Os blocos na horizontal têm de estar entre 1 e o número de blocos.</translation>
    </message>
    <message>
        <source>%d columns by %d rows hold only %d numbers; each board needs %d.</source>
        <translation>%d colunas por %d linhas só comportam %d números; cada bloco precisa de %d.</translation>
    </message>
    <message>
        <source>Each distance must be between 0 and %d.</source>
        <translation>Cada distância tem de estar entre 0 e %d.</translation>
    </message>
    <message>
        <source>This lottery has no coupon layout yet: the positions of its boards and numbers
on the paper coupon are missing. Enter them in &quot;Coupon Layout&quot;, then print again.</source>
        <translation>Esta lotaria ainda não tem disposição de boletim: faltam as posições dos blocos e números
no boletim em papel. Introduza-as em «Boletim» e volte a imprimir.</translation>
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
        <translation>Dezenas</translation>
    </message>
    <message>
        <source>Dozens</source>
        <translation>Dúzias</translation>
    </message>
    <message>
        <source>&amp;Time allowed for each file:</source>
        <translation>&amp;Tempo permitido por ficheiro:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>The server did not send &quot;%s&quot; within %d seconds. Try again later.</source>
        <translation>O servidor não enviou «%s» em %d segundos. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The server sent the request for &quot;%s&quot; on to &quot;%s&quot;, another server. It was not followed.</source>
        <translation>O servidor reencaminhou o pedido de «%s» para «%s», outro servidor. O reencaminhamento não foi seguido.</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an http, https or file location.</source>
        <translation>«%s» não é um endereço http, https ou de ficheiro.</translation>
    </message>
    <message>
        <source>The lottery file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>O ficheiro de lotaria %s foi escrito por uma versão mais recente deste programa e não pode ser lido por esta.
O ficheiro foi deixado como estava.</translation>
    </message>
    <message>
        <source>The lottery file %s describes a lottery of %d numbers from %d with %d bonus balls,
which this version of the program cannot play yet.
The file has been left as it is.</source>
        <translation>O ficheiro de lotaria %s descreve uma lotaria de %d números em %d com %d números da sorte,
que esta versão do programa ainda não consegue jogar.
O ficheiro foi deixado como estava.</translation>
    </message>
    <message>
        <source>The history file %s was written by a newer version of this program and cannot be read by this one.
The file has been left as it is.</source>
        <translation>O ficheiro de histórico %s foi escrito por uma versão mais recente deste programa e não pode ser lido por esta.
O ficheiro foi deixado como estava.</translation>
    </message>
    <message>
        <source>The history file %s is not in the form this lottery&apos;s history is kept in.
The file has been left as it is.</source>
        <translation>O ficheiro de histórico %s não tem a forma em que o histórico desta lotaria é guardado.
O ficheiro foi deixado como estava.</translation>
    </message>
    <message>
        <source>it was written by a newer version of this program and is left as it is</source>
        <translation>foi escrito por uma versão mais recente deste programa e fica como está</translation>
    </message>
    <message>
        <source>it does not begin with the version line of its form and is left as it is</source>
        <translation>não começa com a linha de versão da sua forma e fica como está</translation>
    </message>
</context>
<context>
    <name>Uninstall</name>
    <message>
        <source>Uninstall Tessor</source>
        <translation>Desinstalar o Tessor</translation>
    </message>
    <message>
        <source>Choose OK to remove Tessor from this computer</source>
        <translation>Escolha OK para remover o Tessor deste computador</translation>
    </message>
    <message>
        <source>or choose exit to cancel Uninstall.</source>
        <translation>ou Sair para cancelar a desinstalação.</translation>
    </message>
    <message>
        <source>Once OK is selected there will be no</source>
        <translation>Depois de escolher OK, não haverá</translation>
    </message>
    <message>
        <source>further opportunity to stop the process</source>
        <translation>mais nenhuma oportunidade de parar a</translation>
    </message>
    <message>
        <source>of uninstalling Tessor files. </source>
        <translation>desinstalação dos ficheiros do Tessor. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit Uninstall</source>
        <translation>Sair da desinstalação</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde, por favor...</translation>
    </message>
    <message>
        <source>Uninstall cannot be run from this directory.</source>
        <translation>A desinstalação não pode ser executada a partir desta pasta.</translation>
    </message>
    <message>
        <source>The uninstall program cannot be run while
Tessor is running.</source>
        <translation>O programa de desinstalação não pode ser executado
enquanto o Tessor estiver aberto.</translation>
    </message>
    <message>
        <source>Tessor Removed</source>
        <translation>Tessor removido</translation>
    </message>
    <message>
        <source>Tessor has been removed from this computer: the program, its help and its demo lotteries in %s, the menu entries and desktop launcher, and the filter file type.</source>
        <translation>O Tessor foi removido deste computador: o programa, a sua ajuda e as lotarias de demonstração em %s, as entradas de menu e o atalho do ambiente de trabalho, e o tipo de ficheiro de filtros.</translation>
    </message>
    <message>
        <source>The removal stopped at %s, which could not be deleted (%s). The files after it are still in %s; run Untessor again once the file can be deleted.</source>
        <translation>A remoção parou em %s, que não pôde ser eliminado (%s). Os ficheiros seguintes continuam em %s; execute o Untessor novamente quando o ficheiro puder ser eliminado.</translation>
    </message>
    <message>
        <source>Your data files were kept:</source>
        <translation>Os seus ficheiros de dados foram mantidos:</translation>
    </message>
    <message>
        <source>the folder is not empty</source>
        <translation>a pasta não está vazia</translation>
    </message>
    <message>
        <source>No data files of yours were found in %s.</source>
        <translation>Não foram encontrados ficheiros de dados seus em %s.</translation>
    </message>
    <message>
        <source>%d lottery file(s)</source>
        <translation>%d ficheiro(s) de lotaria</translation>
    </message>
    <message>
        <source>%d history file(s)</source>
        <translation>%d ficheiro(s) de histórico</translation>
    </message>
    <message>
        <source>%d filter file(s)</source>
        <translation>%d ficheiro(s) de filtros</translation>
    </message>
    <message>
        <source>%d line-set file(s)</source>
        <translation>%d ficheiro(s) de conjuntos de apostas</translation>
    </message>
    <message>
        <source>%d other file(s)</source>
        <translation>%d outro(s) ficheiro(s)</translation>
    </message>
</context>
</TS>
