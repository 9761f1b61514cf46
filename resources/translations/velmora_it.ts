<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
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
        <translation>Portoghese</translation>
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
        <translation>Aggiungi fase</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Elimina fase attiva</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Crea nuovo programma</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Apri programma esistente</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Salva programma corrente</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Salva programma corrente con nome...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Stampa programma corrente</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>Apri file RABC</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Salva file RABC corrente</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Salva file RABC corrente con nome...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Stampa tabella RABC corrente</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Stampa grafico RABC corrente</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Apri file di statistiche esistente</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Salva file attivo</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Salva file attivo con nome...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Stampa statistiche attive</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Elimina fase attiva</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Crea nuovo file di configurazione</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Apri file di configurazione esistente</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Salva configurazione corrente</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Salva configurazione corrente con nome...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Crea nuovo piano prezzi</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Apri piani prezzi esistenti</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Salva piani prezzi</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Salva piani prezzi con nome...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>Dollaro USA $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Euro €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Aggiungi nuovo piano prezzi</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Elimina piano prezzi selezionato</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Apri file errori esistente</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Print program</source>
        <translation>Stampa programma</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Stampa tabella</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Stampa grafico</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Stampa dati</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Aggiungi fase</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Elimina fase</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Aggiungi piano prezzi</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Elimina piano prezzi</translation>
    </message>
    <message>
        <source>      Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>          Phases</source>
        <translation>Fasi</translation>
    </message>
    <message>
        <source>      Historical</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Piano prezzi</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Salva programma</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Apri programma</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Crea nuovo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Stampa programma</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Cool Temperature</source>
        <translation>Temperatura di raffreddamento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Ritmo di lavaggio</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>MOTO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRESTO</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>CARICO ACQUA</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>SCARICO ACQUA</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>DOSAGGI</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Kit aggiuntivi</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Crea fase</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Elimina fase</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>SELEZIONA TIPO FASE</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>FASE DI CENTRIFUGA</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>FASE DI LAVAGGIO</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>CREA NUOVA FASE</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Selezionare il tipo di fase da creare</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>Nuova fase di risciacquo</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>Nuova fase di centrifuga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACCETTA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>Nuova fase di lavaggio</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>Nuova fase di prelavaggio</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>Nuova fase di ammollo</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>Registri R.A.B.C.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>R.A.B.C. Values</source>
        <translation>Valori R.A.B.C.</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>Commenti R.A.B.C.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Stampa grafico</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Stampa tabella</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Modalità operativa</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LIV.</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Tempo di lavoro</translation>
    </message>
    <message>
        <source>Partial value</source>
        <translation>Valore parziale</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Valore totale</translation>
    </message>
    <message>
        <source>WORKING TIME</source>
        <translation>TEMPO DI LAVORO</translation>
    </message>
    <message>
        <source>PARTIAL VALUE</source>
        <translation>PARZIALE</translation>
    </message>
    <message>
        <source>TOTAL VALUE</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Valore massimo registrato</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>VALORE MASSIMO REGISTRATO</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Seleziona statistiche</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Commenti sulle statistiche</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>Ultimi 20 errori registrati</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Attivazione singole uscite</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Numero di errori per tipo</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Tempi di lavoro totali</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Valori massimi registrati</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Modalità operativa</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Lingua</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Formato data e ora</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Unità di misura</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Valuta</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Pagamento</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Risparmio idrico</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Arresto termico</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Cicalino</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Arresto termico</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>OPL Mode</source>
        <translation>Modalità OPL</translation>
    </message>
    <message>
        <source>Automatic Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>Modalità di pagamento</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Centrale di pagamento</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monete</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carta di credito</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Risparmio idrico</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MED</translation>
    </message>
    <message>
        <source>MAXIMUM</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message>
        <source>Heating Type</source>
        <translation>Tipo di riscaldamento</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Acqua calda</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elettricità</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Vapore</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Selezione lingua</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Formato data e ora</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Chilogrammi</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libbre</translation>
    </message>
    <message>
        <source>Milimeters</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL: schermata di riposo</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL: schermata principale</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL: schermata di esecuzione</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>TESTO DI BENVENUTO</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>CONFIGURAZIONE</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARICO</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>SOTTOMENU CONFIGURAZIONE</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>TEMPO RESIDUO</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>COMANDI</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Auto-spegnimento</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Risparmio energetico</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Commenti sulla configurazione</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO: schermata di riposo</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO: schermata principale</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO: schermata di esecuzione</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Washing Machine ID number</source>
        <translation>Numero ID della lavatrice</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Testo di benvenuto</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Scrivere il testo di benvenuto. Max. 20 caratteri.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Commenti sul piano prezzi</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PREZZO</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>SCONTO</translation>
    </message>
    <message>
        <source>Program 6</source>
        <translation>Programma 6</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programma 2</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>REPEAT DAYS OF THE WEEK</source>
        <translation>RIPETI NEI GIORNI DELLA SETTIMANA</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programma 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>PROGRAMMI ASSOCIATI</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programma 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FINE</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Programma 5</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programma 1</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INIZIO</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Configurazione piano prezzi</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>IMPOSTA PREZZO O SCONTO</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
    </message>
    <message>
        <source>Select the language preferences for</source>
        <translation>Selezionare la lingua di</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Impostare la scala di temperatura di</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Selezionare la valuta di</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>Ci sono modifiche non salvate nella libreria delle fasi. Salvarle?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>Ci sono modifiche non salvate. Uscire comunque?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Dosaggio</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Ingresso acqua ausiliaria</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Ingresso acqua fredda</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Ingresso acqua calda</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-Ingresso acqua T1</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-Ingresso acqua T2</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-Ingresso acqua T3</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>FREDDO</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Temperatura di raffreddamento:</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Ritardo di inizio dosaggio:</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTA</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>Livello alto</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>Velocità alta</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Districamento attivato</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Livello basso</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Velocità bassa</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Livello massimo</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Livello medio</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Velocità media</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Livello minimo</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Velocità minima</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Movimento durante lo scarico</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Movimento durante il carico</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Tempo di rotazione:</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMALE</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Velocità normale</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Senza districamento</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Senza distribuzione ottimale</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Senza programma di arresto</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Senza regolazione ingresso acqua</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Distribuzione ottimale attivata</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>PRELAVAGGIO</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>File di fase (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Prezzo:</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>File di programma (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>RISCIACQUO</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>AMMOLLO</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>CENTRIFUGA</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Selezionare un file di fase</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Selezionare un file di programma</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Inizia al livello di sicurezza</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Inizia al livello impostato</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Inizia alla temperatura impostata</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Tempo di arresto:</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>Ci sono modifiche non salvate nella fase. Salvarle?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Durata del dosaggio:</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>Con programma di arresto</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>Con regolazione ingresso acqua</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>LAVAGGIO</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Ingressi acqua:</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Uscita acqua: D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Uscita acqua: D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Uscita acqua: T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Uscita acqua: T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Uscita acqua: T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>Con arresto termico</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Senza movimento durante lo scarico</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Senza movimento durante il carico</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Senza arresto termico</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Errore E1 registrato</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Ultimi errori verificatisi:</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Temperatura massima registrata:</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>Numero di attivazioni di ciascuna uscita:</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Tempo di lavoro totale:</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>volte.</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Data:</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Ora:</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Errore di comunicazione scheda ausiliaria</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Errore di gonfiaggio posteriore</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Errore di ribaltamento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Campione</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Errore di blocco porta</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Errore di sblocco porta</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Errore di scarico</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ELETTRICO</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Errore E10 registrato</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Errore E11 registrato</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Errore E12 registrato</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Errore E13 registrato</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Errore E14 registrato</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Errore E15 registrato</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Errore E16 registrato</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Errore E17 registrato</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Errore E18 registrato</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Errore E19 registrato</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Errore E2 registrato</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Errore E20 registrato</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Errore E21 registrato</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Errore E22 registrato</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Errore E23 registrato</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Errore E24 registrato</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Errore E25 registrato</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Errore E26 registrato</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Errore E27 registrato</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Errore E28 registrato</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Errore E29 registrato</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Errore E3 registrato</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Errore E30 registrato</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Errore E4 registrato</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Errore E5 registrato</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Errore E6 registrato</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Errore E7 registrato</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Errore E8 registrato</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Errore E9 registrato</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Errore:</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabbrica</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Errore di carico</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Errore di gonfiaggio anteriore</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>ACQUA CALDA</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>File di statistiche (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>File di statistiche (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Errore porta interna</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Errore di sbilanciamento massimo</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Errore di livello massimo acqua</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Livello massimo registrato</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Livello massimo registrato:</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Velocità massima registrata</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Velocità massima registrata:</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Errore di superamento temperatura massima</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Temperatura massima registrata</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Errore di modello</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>Errore NTC fuori intervallo</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>Errore di mancato movimento</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>Scarico T1</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>Scarico T1:</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>Carico T1</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>Carico T1:</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>Scarico T2</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>Scarico T2:</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>Carico T2</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>Carico T2:</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>Scarico T3</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>Scarico T3:</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>Carico T3</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>Carico T3:</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Macchina attiva</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Macchina attiva:</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Acqua ausiliaria</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Acqua ausiliaria:</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Ribaltamento posteriore:</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Ribaltamento anteriore:</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Gettoniera</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Gettoniera:</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Acqua fredda</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Acqua fredda:</translation>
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
        <translation>Dose acqua fredda</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Dose acqua fredda:</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Dose acqua calda</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Dose acqua calda:</translation>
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
        <translation>Valvola di scarico 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Valvola di scarico 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Scarico acqua 1:</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Scarico acqua 2:</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Acqua calda</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Acqua calda:</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Ribaltamento posteriore</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Ribaltamento anteriore</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Blocco porta</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Blocco porta 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Blocco porta 2:</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Blocco porta:</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Sblocco porta</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Sblocco porta 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Sblocco porta 2:</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Sblocco porta:</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Inverter - senso di rotazione</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Inverter - senso di rotazione:</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Inverter - marcia/arresto</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Inverter - marcia/arresto:</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Riscaldamento:</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Errore di posizionamento</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Errore per mancanza di alimentazione</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Errore del sensore di pressione</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Stampa statistiche</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>Grafico RABC:</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>Tabella dei registri RABC:</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>File RABC (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>File RABC (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Sanitario</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Selezionare un file di statistiche</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>Selezionare un file RABC</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Self-service</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Tempo accumulato di centrifuga</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Data di inizio:</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>Errore T1 vuoto</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>Errore T1 pieno</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>Errore T2 vuoto</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>Errore T2 pieno</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>Errore T3 vuoto</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>Errore T3 pieno</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Errore termico motore</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Tempo totale di lavoro accumulato</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Errore di trasferimento</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Errore di sbilanciamento</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>VAPORE</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Errore di biancheria calda</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Errore di riscaldamento</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Tipo di riscaldamento: elettrico</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Tipo di riscaldamento: acqua calda</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Tipo di riscaldamento: vapore</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Informazioni statistiche della lavatrice</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Modello della lavatrice:</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Numero di serie della lavatrice:</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Lavatrice in modalità self-service</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Lavatrice non in modalità self-service</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Tempo accumulato di lavaggio</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Errore di peso</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Tempo di lavoro in centrifuga:</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Tempo di lavoro in lavaggio:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source> characters remaining</source>
        <translation>caratteri rimanenti</translation>
    </message>
    <message>
        <source>Config file (*.cfg)</source>
        <translation>File di configurazione (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>File di configurazione (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Piano prezzi (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Piani prezzi (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Selezionare un file di configurazione</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Selezionare un file di piano prezzi</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>La data iniziale deve essere precedente alla data finale!</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>Ci sono modifiche non salvate. Continuare?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>Impossibile leggere il file per intero.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
</context>
</TS>
