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
        <translation>&amp;Transferir dados de lotarias</translation>
    </message>
    <message>
        <source>Print &amp;Lines</source>
        <translation>Imprimir &amp;apostas</translation>
    </message>
    <message>
        <source>Print &amp;Statistics</source>
        <translation>Imprimir &amp;estatísticas</translation>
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
        <translation>Abrir lo&amp;taria</translation>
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
        <translation>&amp;Remover os filtros atuais</translation>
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
        <translation>&amp;Números sorteados</translation>
    </message>
    <message>
        <source>Winning &amp;Filters</source>
        <translation>&amp;Filtros vencedores</translation>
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
        <translation>&amp;Importar histórico</translation>
    </message>
    <message>
        <source>&amp;Export History Data</source>
        <translation>&amp;Exportar histórico</translation>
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
        <translation>Barra de ferramentas &amp;padrão</translation>
    </message>
    <message>
        <source>&amp;Draws Tool Bar</source>
        <translation>Barra de ferramentas de &amp;sorteios</translation>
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
        <translation>&amp;Transferir dados de lotarias</translation>
    </message>
    <message>
        <source>&amp;Guided Tour</source>
        <translation>&amp;Visita guiada</translation>
    </message>
    <message>
        <source>&amp;About Tessor...</source>
        <translation>&amp;Acerca do Tessor...</translation>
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
        <translation>&amp;Idioma</translation>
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
