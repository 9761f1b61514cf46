<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Portuguesse</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Celsius ºC</source>
        <translation>Celsius ºC</translation>
    </message>
    <message>
        <source>Fahrenheit ºF</source>
        <translation>Fahrenheit ºF</translation>
    </message>
    <message>
        <source>Add Phase</source>
        <translation>Adicionar fase</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Eliminar fase ativa</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Criar novo programa</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Abrir programa existente</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Guardar programa atual</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Guardar programa atual como...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Imprimir programa atual</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>Abrir ficheiro RABC</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Guardar ficheiro RABC atual</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Guardar ficheiro RABC atual como...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Imprimir tabela RABC atual</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Imprimir gráfico RABC atual</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Abrir ficheiro de estatísticas existente</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Guardar ficheiro ativo</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Guardar ficheiro ativo como...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Imprimir estatísticas ativas</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Eliminar fase ativa</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Criar novo ficheiro de configuração</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Abrir ficheiro de configuração existente</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Guardar configuração atual</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Guardar configuração atual como...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Criar novo plano de preços</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Abrir planos de preços existentes</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Guardar planos de preços</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Guardar planos de preços como...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>Dólar americano $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Euro €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Adicionar novo plano de preços</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Eliminar plano de preços selecionado</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Abrir ficheiro de erros existente</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Print program</source>
        <translation>Imprimir programa</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir tabela</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Imprimir dados</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Adicionar fase</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Eliminar fase</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Adicionar plano de preços</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Eliminar plano de preços</translation>
    </message>
    <message>
        <source>      Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>          Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>      Historical</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Plano de preços</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Abrir programa</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Criar novo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimir programa</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Cool Temperature</source>
        <translation>Temperatura de arrefecimento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Ritmo de lavagem</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>GIRO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAGEM</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>ENTRADA DE ÁGUA</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>SAÍDA DE ÁGUA</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>DOSAGENS</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Kits adicionais</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Criar fase</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Eliminar fase</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>TIPO DE FASE</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>FASE DE CENTRIFUGAÇÃO</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>FASE DE LAVAGEM</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>CRIAR NOVA FASE</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Selecione o tipo de fase que pretende criar</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>Nova fase de enxaguamento</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>Nova fase de centrifugação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEITAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>Nova fase de lavagem</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>Nova fase de pré-lavagem</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>Nova fase de demolha</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>Registos R.A.B.C.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>R.A.B.C. Values</source>
        <translation>Valores R.A.B.C.</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>Comentários R.A.B.C.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimir tabela</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Tipo de aquecimento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Modo de operação</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Tempo de trabalho</translation>
    </message>
    <message>
        <source>Partial value</source>
        <translation>Valor parcial</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>WORKING TIME</source>
        <translation>TEMPO DE TRABALHO</translation>
    </message>
    <message>
        <source>PARTIAL VALUE</source>
        <translation>PARCIAL</translation>
    </message>
    <message>
        <source>TOTAL VALUE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Valor máximo registado</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>VALOR MÁXIMO REGISTADO</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Selecionar estatísticas</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Comentários das estatísticas</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>Últimos 20 erros registados</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Ativação individual das saídas</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Número de erros por tipo</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Tempos totais de trabalho</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Valores máximos registados</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versão de software</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Modo de operação</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Idioma</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Formato de data e hora</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Unidades de medida</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Moeda</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Modo de pagamento</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Poupança de água</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Paragem térmica</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Sinal sonoro</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Paragem térmica</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>OPL Mode</source>
        <translation>Modo OPL</translation>
    </message>
    <message>
        <source>Automatic Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>Modo de pagamento</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Central de pagamentos</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Cartão de crédito</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Poupança de água</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>MÍNIMA</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MÉDIA</translation>
    </message>
    <message>
        <source>MAXIMUM</source>
        <translation>MÁXIMA</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Sinal sonoro</translation>
    </message>
    <message>
        <source>Heating Type</source>
        <translation>Tipo de aquecimento</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Água quente</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Eletricidade</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Vapor</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Seleção de idioma</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Formato de data e hora</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Quilogramas</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Milimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL: ecrã de repouso</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL: ecrã principal</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL: ecrã de execução</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>TEXTO DE BOAS-VINDAS</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>CONFIGURAÇÃO</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARGA</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>SUBMENU DE CONFIGURAÇÃO</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>TEMPO RESTANTE</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>COMANDOS</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Desligação automática</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Poupança de energia</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Comentários da configuração</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO: ecrã de repouso</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO: ecrã principal</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO: ecrã de execução</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGÓTIPO</translation>
    </message>
    <message>
        <source>Washing Machine ID number</source>
        <translation>Número de identificação da máquina</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Texto de boas-vindas</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Escreva o seu texto de boas-vindas. Máx. 20 caracteres.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Comentários do plano de preços</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PREÇO</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DESCONTO</translation>
    </message>
    <message>
        <source>Program 6</source>
        <translation>Programa 6</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programa 2</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>REPEAT DAYS OF THE WEEK</source>
        <translation>REPETIR DIAS DA SEMANA</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programa 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>PROGRAMAS ASSOCIADOS</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programa 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIM</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Programa 5</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programa 1</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INÍCIO</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Configuração do plano de preços</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>DEFINIR PREÇO OU DESCONTO</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Select the language preferences for</source>
        <translation>Selecione o idioma de</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Defina a escala de temperatura de</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Selecione a moeda de</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>Existem alterações não guardadas na biblioteca de fases. Pretende guardá-las?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>Existem alterações não guardadas. Pretende sair?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Dosagem</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Entrada de água auxiliar</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Entrada de água fria</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Entrada de água quente</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-Entrada de água T1</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-Entrada de água T2</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-Entrada de água T3</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>FRIA</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Temperatura de arrefecimento:</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Atraso do início da dosagem:</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>Nível alto</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>Velocidade alta</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Descompactação ativada</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Nível baixo</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Velocidade baixa</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Nível máximo</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Velocidade máxima</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Nível médio</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Velocidade média</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Nível mínimo</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Velocidade mínima</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Movimento durante a descarga</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Movimento durante o enchimento</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Tempo de rotação:</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Sem descompactação</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Sem distribuição ótima</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Sem programa de paragem</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Sem regulação da entrada de água</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Distribuição ótima ativada</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>PRÉ-LAVAGEM</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>Ficheiro de fase (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Preço:</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>Ficheiro de programa (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>ENXAGUAMENTO</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>DEMOLHA</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>CENTRIFUGAÇÃO</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Selecione um ficheiro de fase</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Selecione um ficheiro de programa</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Inicia no nível de segurança</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Inicia no nível pretendido</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Inicia à temperatura pretendida</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Tempo de paragem:</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>Existem alterações não guardadas na fase. Pretende guardá-las?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Tempo de dosagem:</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>Com programa de paragem</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>Com regulação da entrada de água</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>LAVAGEM</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Entradas de água:</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Saída de água: D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Saída de água: D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Saída de água: T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Saída de água: T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Saída de água: T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>Com paragem térmica</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Sem movimento durante a descarga</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Sem movimento durante o enchimento</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Sem paragem térmica</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Erro E1 registado</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Últimos erros ocorridos:</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Temperatura máxima registada:</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>Número de ativações de cada saída:</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Tempo de trabalho total:</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>vezes.</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Data:</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Hora:</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Erro de comunicação da placa auxiliar</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Erro de insuflação traseira</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Erro de basculamento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Amostra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Erro de bloqueio da porta</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Erro de desbloqueio da porta</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Erro de descarga</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ELÉTRICO</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Erro E10 registado</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Erro E11 registado</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Erro E12 registado</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Erro E13 registado</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Erro E14 registado</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Erro E15 registado</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Erro E16 registado</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Erro E17 registado</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Erro E18 registado</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Erro E19 registado</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Erro E2 registado</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Erro E20 registado</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Erro E21 registado</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Erro E22 registado</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Erro E23 registado</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Erro E24 registado</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Erro E25 registado</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Erro E26 registado</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Erro E27 registado</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Erro E28 registado</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Erro E29 registado</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Erro E3 registado</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Erro E30 registado</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Erro E4 registado</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Erro E5 registado</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Erro E6 registado</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Erro E7 registado</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Erro E8 registado</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Erro E9 registado</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Erro de enchimento</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Erro de insuflação dianteira</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>ÁGUA QUENTE</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>Ficheiros de estatísticas (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>Ficheiro de estatísticas (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Erro da porta interior</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Erro de desequilíbrio máximo</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Erro de nível máximo de água</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Nível máximo registado</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Nível máximo registado:</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Velocidade máxima registada</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Velocidade máxima registada:</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Erro de temperatura máxima excedida</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Temperatura máxima registada</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Erro de modelo</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>Erro de NTC fora de gama</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>Erro de ausência de movimento</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>Descarga T1</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>Descarga T1:</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>Enchimento T1</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>Enchimento T1:</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>Descarga T2</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>Descarga T2:</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>Enchimento T2</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>Enchimento T2:</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>Descarga T3</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>Descarga T3:</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>Enchimento T3</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>Enchimento T3:</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Máquina ativa</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Máquina ativa:</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Água auxiliar</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Água auxiliar:</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Basculamento traseiro:</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Basculamento dianteiro:</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Moedeiro</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Moedeiro:</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Água fria</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Água fria:</translation>
    </message>
    <message>
        <source>Output dose 1</source>
        <translation>Dose 1</translation>
    </message>
    <message>
        <source>Output dose 10</source>
        <translation>Dose 10</translation>
    </message>
    <message>
        <source>Output dose 10: </source>
        <translation>Dose 10:</translation>
    </message>
    <message>
        <source>Output dose 11</source>
        <translation>Dose 11</translation>
    </message>
    <message>
        <source>Output dose 11: </source>
        <translation>Dose 11:</translation>
    </message>
    <message>
        <source>Output dose 12</source>
        <translation>Dose 12</translation>
    </message>
    <message>
        <source>Output dose 12: </source>
        <translation>Dose 12:</translation>
    </message>
    <message>
        <source>Output dose 13</source>
        <translation>Dose 13</translation>
    </message>
    <message>
        <source>Output dose 13: </source>
        <translation>Dose 13:</translation>
    </message>
    <message>
        <source>Output dose 14</source>
        <translation>Dose 14</translation>
    </message>
    <message>
        <source>Output dose 14: </source>
        <translation>Dose 14:</translation>
    </message>
    <message>
        <source>Output dose 1: </source>
        <translation>Dose 1:</translation>
    </message>
    <message>
        <source>Output dose 2</source>
        <translation>Dose 2</translation>
    </message>
    <message>
        <source>Output dose 2 cold water</source>
        <translation>Dose água fria</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Dose água fria:</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Dose água quente</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Dose água quente:</translation>
    </message>
    <message>
        <source>Output dose 2: </source>
        <translation>Dose 2:</translation>
    </message>
    <message>
        <source>Output dose 3</source>
        <translation>Dose 3</translation>
    </message>
    <message>
        <source>Output dose 3: </source>
        <translation>Dose 3:</translation>
    </message>
    <message>
        <source>Output dose 4</source>
        <translation>Dose 4</translation>
    </message>
    <message>
        <source>Output dose 4: </source>
        <translation>Dose 4:</translation>
    </message>
    <message>
        <source>Output dose 5</source>
        <translation>Dose 5</translation>
    </message>
    <message>
        <source>Output dose 5: </source>
        <translation>Dose 5:</translation>
    </message>
    <message>
        <source>Output dose 6</source>
        <translation>Dose 6</translation>
    </message>
    <message>
        <source>Output dose 6: </source>
        <translation>Dose 6:</translation>
    </message>
    <message>
        <source>Output dose 7</source>
        <translation>Dose 7</translation>
    </message>
    <message>
        <source>Output dose 7: </source>
        <translation>Dose 7:</translation>
    </message>
    <message>
        <source>Output dose 8</source>
        <translation>Dose 8</translation>
    </message>
    <message>
        <source>Output dose 8: </source>
        <translation>Dose 8:</translation>
    </message>
    <message>
        <source>Output dose 9</source>
        <translation>Dose 9</translation>
    </message>
    <message>
        <source>Output dose 9: </source>
        <translation>Dose 9:</translation>
    </message>
    <message>
        <source>Output drain valve 1</source>
        <translation>Válvula de descarga 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Válvula de descarga 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Descarga de água 1:</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Descarga de água 2:</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Água quente</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Água quente:</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Basculamento traseiro</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Basculamento dianteiro</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Bloqueio da porta</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Bloqueio da porta 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Bloqueio da porta 2:</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Bloqueio da porta:</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Desbloqueio da porta</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Desbloqueio da porta 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Desbloqueio da porta 2:</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Desbloqueio da porta:</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Variador - sentido de rotação</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Variador - sentido de rotação:</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Variador - marcha/paragem</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Variador - marcha/paragem:</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Aquecimento</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Aquecimento:</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Erro de posicionamento</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Erro por falha de energia</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Erro do sensor de pressão</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Imprimir estatísticas</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>Gráfico RABC:</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>Tabela de registos RABC:</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>Ficheiro RABC (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>Ficheiros RABC (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Sanitário</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Selecione um ficheiro de estatísticas</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>Selecione um ficheiro RABC</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Self-service</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Versão de software:</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Tempo acumulado de centrifugação</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Data de início:</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>Erro de T1 vazio</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>Erro de T1 cheio</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>Erro de T2 vazio</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>Erro de T2 cheio</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>Erro de T3 vazio</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>Erro de T3 cheio</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Erro térmico do motor</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Tempo total de trabalho acumulado</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Erro de transferência</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Erro de desequilíbrio</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>VAPOR</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Erro de roupa quente</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Erro de aquecimento</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Tipo de aquecimento: elétrico</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Tipo de aquecimento: água quente</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Tipo de aquecimento: vapor</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Informação estatística da máquina de lavar</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Modelo da máquina de lavar:</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Número de série da máquina de lavar:</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Máquina de lavar em modo self-service</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Máquina de lavar fora do modo self-service</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Tempo acumulado de lavagem</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Erro de peso</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Tempo de trabalho em centrifugação:</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Tempo de trabalho em lavagem:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source> characters remaining</source>
        <translation>caracteres restantes</translation>
    </message>
    <message>
        <source>Config file (*.cfg)</source>
        <translation>Ficheiro de configuração (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Ficheiros de configuração (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Plano de preços (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Planos de preços (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Selecione um ficheiro de configuração</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Selecione um ficheiro de plano de preços</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>A data inicial tem de ser anterior à data final!</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>Existem alterações não guardadas. Pretende continuar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>Não foi possível ler o ficheiro na íntegra.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro.</translation>
    </message>
</context>
</TS>
