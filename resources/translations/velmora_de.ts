<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Portuguesse</source>
        <translation>Portugiesisch</translation>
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
        <translation>Phase hinzufügen</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Aktive Phase löschen</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Neues Programm erstellen</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Vorhandenes Programm öffnen</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Aktuelles Programm speichern</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Aktuelles Programm speichern unter...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Aktuelles Programm drucken</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>RABC-Datei öffnen</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Aktuelle RABC-Datei speichern</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Aktuelle RABC-Datei speichern unter...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Aktuelle RABC-Tabelle drucken</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Aktuelles RABC-Diagramm drucken</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Vorhandene Statistikdatei öffnen</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Aktive Datei speichern</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Aktive Datei speichern unter...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Aktive Statistikdaten drucken</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Aktive Phase löschen</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Neue Konfigurationsdatei erstellen</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Vorhandene Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Aktuelle Konfiguration speichern</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Aktuelle Konfiguration speichern unter...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Neuen Preisplan erstellen</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Vorhandene Preispläne öffnen</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Preispläne speichern</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Preispläne speichern unter...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>US-Dollar $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Euro €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Neuen Preisplan hinzufügen</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Ausgewählten Preisplan löschen</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Vorhandene Fehlerdatei öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Print program</source>
        <translation>Programm drucken</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Daten drucken</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Phase hinzufügen</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Phase löschen</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Preisplan hinzufügen</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Preisplan löschen</translation>
    </message>
    <message>
        <source>      Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>          Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>      Historical</source>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Preisplan</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Programm speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Programm öffnen</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Programm drucken</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Cool Temperature</source>
        <translation>Abkühltemperatur</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Waschrhythmus</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>LAUF</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>WASSERZULAUF</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>WASSERABLAUF</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>DOSIERUNGEN</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Zusatzkits</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Phase erstellen</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Phase löschen</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>PHASENTYP WÄHLEN</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>SCHLEUDERPHASE</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>WASCHPHASE</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>NEUE PHASE ERSTELLEN</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Wählen Sie den Typ der neuen Phase</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>Neue Spülphase</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>Neue Schleuderphase</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>BESTÄTIGEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>Neue Waschphase</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>Neue Vorwaschphase</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>Neue Einweichphase</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>R.A.B.C.-Protokolle</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>R.A.B.C. Values</source>
        <translation>R.A.B.C.-Werte</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>R.A.B.C.-Kommentare</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Heizungsart</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Partial value</source>
        <translation>Teilwert</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>WORKING TIME</source>
        <translation>BETRIEBSZEIT</translation>
    </message>
    <message>
        <source>PARTIAL VALUE</source>
        <translation>TEILWERT</translation>
    </message>
    <message>
        <source>TOTAL VALUE</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>AUSGANG</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Höchster registrierter Wert</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>HÖCHSTER REGISTRIERTER WERT</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Statistikdaten wählen</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Statistik-Kommentare</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>Letzte 20 registrierte Fehler</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Einzelaktivierung der Ausgänge</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Anzahl der Fehler nach Typ</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Gesamtbetriebszeiten</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Registrierte Höchstwerte</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>UHRZEIT</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Betriebsart</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Sprache</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Datums- und Zeitformat</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Maßeinheiten</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Währung</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Zahlungsart</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Wassersparen</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Thermoabschaltung</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Summer</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Thermoabschaltung</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>OPL Mode</source>
        <translation>OPL-Modus</translation>
    </message>
    <message>
        <source>Automatic Mode</source>
        <translation>Automatikmodus</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Zahlungszentrale</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Wassersparen</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>MINIMAL</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MITTEL</translation>
    </message>
    <message>
        <source>MAXIMUM</source>
        <translation>MAXIMAL</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Heating Type</source>
        <translation>Heizungsart</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Warmwasser</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Dampf</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Datums- und Zeitformat</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Milimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL: Ruhebildschirm</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL: Hauptbildschirm</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL: Ausführungsbildschirm</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>BEGRÜSSUNGSTEXT</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>KONFIGURATION</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>BELADUNG</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>UNTERMENÜ KONFIGURATION</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>RESTZEIT</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>BEDIENELEMENTE</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Auto-Abschaltung</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Energiesparen</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Konfigurationskommentare</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO: Ruhebildschirm</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO: Hauptbildschirm</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO: Ausführungsbildschirm</translation>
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
        <translation>ID-Nummer der Waschmaschine</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Geben Sie Ihren Begrüßungstext ein. Max. 20 Zeichen.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Preisplan-Kommentare</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PREIS</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>RABATT</translation>
    </message>
    <message>
        <source>Program 6</source>
        <translation>Programm 6</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programm 2</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>REPEAT DAYS OF THE WEEK</source>
        <translation>WOCHENTAGE WIEDERHOLEN</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programm 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>ZUGEORDNETE PROGRAMME</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programm 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Programm 5</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programm 1</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BEGINN</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Preisplan-Konfiguration</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>PREIS ODER RABATT FESTLEGEN</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Select the language preferences for</source>
        <translation>Sprache auswählen für</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Temperaturskala einstellen für</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Währung auswählen für</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>Die Phasenbibliothek enthält ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>Es gibt ungespeicherte Änderungen. Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Dosierung</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Hilfswasserzulauf</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Kaltwasserzulauf</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Warmwasserzulauf</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-Wasserzulauf T1</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-Wasserzulauf T2</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-Wasserzulauf T3</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>KALT</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Abkühltemperatur:</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Verzögerung bis Dosierbeginn:</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>Hohes Niveau</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>Hohe Drehzahl</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Auflockern aktiviert</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Niedriges Niveau</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Niedrige Drehzahl</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Maximales Niveau</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Maximale Drehzahl</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Mittleres Niveau</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Mittlere Drehzahl</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Minimales Niveau</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Minimale Drehzahl</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Bewegung beim Ablauf</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Bewegung beim Zulauf</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Normale Drehzahl</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Ohne Auflockern</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Ohne optimale Verteilung</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Ohne Stopp-Programm</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Ohne Wasserzulaufregelung</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Optimale Verteilung aktiviert</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>VORWÄSCHE</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>Phasendatei (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>Programmdatei (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>SPÜLEN</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>EINWEICHEN</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>SCHLEUDERN</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Phasendatei auswählen</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Programmdatei auswählen</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Start bei Sicherheitsniveau</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Start bei Sollniveau</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Start bei Solltemperatur</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Pausenzeit:</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>Die Phase enthält ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Dosierdauer:</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>Mit Stopp-Programm</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>Mit Wasserzulaufregelung</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>HAUPTWÄSCHE</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Wasserzuläufe:</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Wasserablauf: D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Wasserablauf: D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Wasserablauf: T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Wasserablauf: T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Wasserablauf: T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>Mit Thermoabschaltung</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Ohne Bewegung beim Ablauf</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Ohne Bewegung beim Zulauf</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Ohne Thermoabschaltung</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Fehler E1 registriert</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Zuletzt aufgetretene Fehler:</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Höchste registrierte Temperatur:</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>Anzahl der Aktivierungen je Ausgang:</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Gesamtbetriebszeit:</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>Mal.</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Datum:</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Uhrzeit:</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Kommunikationsfehler Zusatzplatine</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Fehler Aufblasen hinten</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Kippfehler</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Fehler Türverriegelung</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Fehler Türentriegelung</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Ablauffehler</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ELEKTRISCH</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Fehler E10 registriert</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Fehler E11 registriert</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Fehler E12 registriert</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Fehler E13 registriert</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Fehler E14 registriert</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Fehler E15 registriert</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Fehler E16 registriert</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Fehler E17 registriert</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Fehler E18 registriert</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Fehler E19 registriert</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Fehler E2 registriert</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Fehler E20 registriert</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Fehler E21 registriert</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Fehler E22 registriert</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Fehler E23 registriert</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Fehler E24 registriert</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Fehler E25 registriert</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Fehler E26 registriert</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Fehler E27 registriert</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Fehler E28 registriert</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Fehler E29 registriert</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Fehler E3 registriert</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Fehler E30 registriert</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Fehler E4 registriert</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Fehler E5 registriert</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Fehler E6 registriert</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Fehler E7 registriert</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Fehler E8 registriert</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Fehler E9 registriert</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Zulauffehler</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Fehler Aufblasen vorne</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>WARMWASSER</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>Statistikdateien (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>Statistikdatei (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Fehler Innentür</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Fehler maximale Unwucht</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Fehler maximaler Wasserstand</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Höchstes registriertes Niveau</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Höchstes registriertes Niveau:</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Höchste registrierte Drehzahl</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Höchste registrierte Drehzahl:</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Fehler Höchsttemperatur überschritten</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Höchste registrierte Temperatur</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Modellfehler</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>Fehler NTC außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>Fehler keine Trommelbewegung</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>Ablauf T1</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>Ablauf T1:</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>Zulauf T1</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>Zulauf T1:</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>Ablauf T2</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>Ablauf T2:</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>Zulauf T2</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>Zulauf T2:</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>Ablauf T3</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>Ablauf T3:</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>Zulauf T3</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>Zulauf T3:</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Maschine aktiv</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Maschine aktiv:</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Hilfswasser</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Hilfswasser:</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Kippen hinten:</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Kippen vorne:</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Münzprüfer</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Münzprüfer:</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Kaltwasser</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Kaltwasser:</translation>
    </message>
    <message>
        <source>Output dose 1</source>
        <translation>Dosierung 1</translation>
    </message>
    <message>
        <source>Output dose 10</source>
        <translation>Dosierung 10</translation>
    </message>
    <message>
        <source>Output dose 10: </source>
        <translation>Dosierung 10:</translation>
    </message>
    <message>
        <source>Output dose 11</source>
        <translation>Dosierung 11</translation>
    </message>
    <message>
        <source>Output dose 11: </source>
        <translation>Dosierung 11:</translation>
    </message>
    <message>
        <source>Output dose 12</source>
        <translation>Dosierung 12</translation>
    </message>
    <message>
        <source>Output dose 12: </source>
        <translation>Dosierung 12:</translation>
    </message>
    <message>
        <source>Output dose 13</source>
        <translation>Dosierung 13</translation>
    </message>
    <message>
        <source>Output dose 13: </source>
        <translation>Dosierung 13:</translation>
    </message>
    <message>
        <source>Output dose 14</source>
        <translation>Dosierung 14</translation>
    </message>
    <message>
        <source>Output dose 14: </source>
        <translation>Dosierung 14:</translation>
    </message>
    <message>
        <source>Output dose 1: </source>
        <translation>Dosierung 1:</translation>
    </message>
    <message>
        <source>Output dose 2</source>
        <translation>Dosierung 2</translation>
    </message>
    <message>
        <source>Output dose 2 cold water</source>
        <translation>Dosierung Kaltwasser</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Dosierung Kaltwasser:</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Dosierung Warmwasser</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Dosierung Warmwasser:</translation>
    </message>
    <message>
        <source>Output dose 2: </source>
        <translation>Dosierung 2:</translation>
    </message>
    <message>
        <source>Output dose 3</source>
        <translation>Dosierung 3</translation>
    </message>
    <message>
        <source>Output dose 3: </source>
        <translation>Dosierung 3:</translation>
    </message>
    <message>
        <source>Output dose 4</source>
        <translation>Dosierung 4</translation>
    </message>
    <message>
        <source>Output dose 4: </source>
        <translation>Dosierung 4:</translation>
    </message>
    <message>
        <source>Output dose 5</source>
        <translation>Dosierung 5</translation>
    </message>
    <message>
        <source>Output dose 5: </source>
        <translation>Dosierung 5:</translation>
    </message>
    <message>
        <source>Output dose 6</source>
        <translation>Dosierung 6</translation>
    </message>
    <message>
        <source>Output dose 6: </source>
        <translation>Dosierung 6:</translation>
    </message>
    <message>
        <source>Output dose 7</source>
        <translation>Dosierung 7</translation>
    </message>
    <message>
        <source>Output dose 7: </source>
        <translation>Dosierung 7:</translation>
    </message>
    <message>
        <source>Output dose 8</source>
        <translation>Dosierung 8</translation>
    </message>
    <message>
        <source>Output dose 8: </source>
        <translation>Dosierung 8:</translation>
    </message>
    <message>
        <source>Output dose 9</source>
        <translation>Dosierung 9</translation>
    </message>
    <message>
        <source>Output dose 9: </source>
        <translation>Dosierung 9:</translation>
    </message>
    <message>
        <source>Output drain valve 1</source>
        <translation>Ablaufventil 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Ablaufventil 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Wasserablauf 1:</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Wasserablauf 2:</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Warmwasser</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Warmwasser:</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Kippen hinten</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Kippen vorne</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Türverriegelung</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Türverriegelung 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Türverriegelung 2:</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Türverriegelung:</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Türentriegelung</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Türentriegelung 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Türentriegelung 2:</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Türentriegelung:</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Umrichter - Drehrichtung</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Umrichter - Drehrichtung:</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Umrichter - Start/Stopp</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Umrichter - Start/Stopp:</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Heizung:</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Positionierfehler</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Fehler Stromausfall</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Drucksensorfehler</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Statistikdaten drucken</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>RABC-Diagramm:</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>RABC-Protokolltabelle:</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>RABC-Datei (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>RABC-Dateien (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Hygiene</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Statistikdatei auswählen</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>RABC-Datei auswählen</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Selbstbedienung</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Kumulierte Schleuderzeit</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>Fehler T1 leer</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>Fehler T1 voll</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>Fehler T2 leer</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>Fehler T2 voll</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>Fehler T3 leer</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>Fehler T3 voll</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Fehler Motorschutz</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Kumulierte Gesamtbetriebszeit</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Unwuchtfehler</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>DAMPF</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Fehler heiße Wäsche</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Heizfehler</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Heizungsart: elektrisch</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Heizungsart: Warmwasser</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Heizungsart: Dampf</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Statistikdaten der Waschmaschine</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Waschmaschinenmodell:</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Seriennummer der Waschmaschine:</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Waschmaschine im Selbstbedienungsmodus</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Waschmaschine nicht im Selbstbedienungsmodus</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Kumulierte Waschzeit</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Gewichtsfehler</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Betriebszeit Schleudern:</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Betriebszeit Waschen:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source> characters remaining</source>
        <translation>Zeichen übrig</translation>
    </message>
    <message>
        <source>Config file (*.cfg)</source>
        <translation>Konfigurationsdatei (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Konfigurationsdateien (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Preisplan (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Preispläne (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Konfigurationsdatei auswählen</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Preisplandatei auswählen</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>Das Anfangsdatum muss vor dem Enddatum liegen!</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>Es gibt ungespeicherte Änderungen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
