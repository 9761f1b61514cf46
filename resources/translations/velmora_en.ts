<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Portuguesse</source>
        <translation>Portuguesse</translation>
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
        <translation>Add Phase</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Delete active phase</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Create new program</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Open existing program</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Save current program</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Save current program as...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Print current program</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>Open RABC file</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Save current RABC file</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Save current RABC file as...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Print current RABC table</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Print current RABC graph</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Open existing statistics file</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Save active file</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Save active file as...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Print active statistics data</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Delete Active Phase</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Create new configuration file</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Open existing configuration file</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Save current configuration</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Save current configuration as...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Create new price plan</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Open existing price plans</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Save price plans</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Save price plans as...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>US Dollar $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Euro €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Add new price plan</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Delete selected price plan</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Open existing errors file</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Print program</source>
        <translation>Print program</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Print table</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Print data</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Add phase</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Delete phase</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Add price plan</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Delete price plan</translation>
    </message>
    <message>
        <source>      Programs</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>          Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>      Historical</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Config</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Price Plan</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Save Program</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Open program</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Create New</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Print Program</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Cool Temperature</source>
        <translation>Cool Temperature</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Washing Rate</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>MOVE</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>WATER LOAD</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>WATER UNLOAD</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>DOSAGES</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Extra kits</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Create Phase</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Delete Phase</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>SELECT PHASE TYPE</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>SPINNING PHASE</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>WASHING PHASE</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>CREATE NEW PHASE</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Select the type of phase you want to create</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>New rinse phase</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>New spinning phase</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>New washing phase</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>New pre-washing phase</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>New soaking phase</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>R.A.B.C. Records</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>R.A.B.C. Values</source>
        <translation>R.A.B.C. Values</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>R.A.B.C. Comments</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>Serial N.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Print Graph</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Print Table</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Warming Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Operation Mode</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Working time</translation>
    </message>
    <message>
        <source>Partial value</source>
        <translation>Partial value</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Total value</translation>
    </message>
    <message>
        <source>WORKING TIME</source>
        <translation>WORKING TIME</translation>
    </message>
    <message>
        <source>PARTIAL VALUE</source>
        <translation>PARTIAL VALUE</translation>
    </message>
    <message>
        <source>TOTAL VALUE</source>
        <translation>TOTAL VALUE</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Max value registered</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>MAXIMUM VALUE REGISTERED</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Select Statistics Data</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Statistics Comments</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>Last 20 Errors registered</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Individual output activation</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Number of Errors by type</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Total working time values</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Registered maximum values</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Operation Mode</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Language</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Date and Time Format</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Measurement Units</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Currency</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Payment mode</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Water saving</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Thermal Shutdown</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Buzz</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Thermal Shutdown</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>OPL Mode</source>
        <translation>OPL Mode</translation>
    </message>
    <message>
        <source>Automatic Mode</source>
        <translation>Automatic Mode</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>Payment Mode</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Central of Payments</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Credit Card</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Water Saving</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>MINIMUM</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>MAXIMUM</source>
        <translation>MAXIMUM</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Heating Type</source>
        <translation>Heating Type</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Warm Water</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Date and Time format</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Measurement Units</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pounds</translation>
    </message>
    <message>
        <source>Milimeters</source>
        <translation>Milimeters</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL OFF screen</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL Main screen</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL Execution screen</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>WELCOME TEXT</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>CONFIG</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LOAD</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>CONFIG SUBMENU</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>REMAINING TIME</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>CONTROLS</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Automatic shutdown</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Config Comments</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO OFF screen</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO Main screen</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO Execution screen</translation>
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
        <translation>Washing Machine ID number</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Welcome text</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Write your welcome text. Max. 20 characters.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Price Plan Comments</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>Program 6</source>
        <translation>Program 6</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Program 2</translation>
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
        <translation>REPEAT DAYS OF THE WEEK</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Program 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>ASOCIATED PROGRAMS</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Program 5</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Program 1</translation>
    </message>
    <message>
        <source>We</source>
        <translation>We</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Price Plan Config</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>SET PRICE OR DISCOUNT</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Select the language preferences for</source>
        <translation>Select the language preferences for</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Set the Temperature Scale for</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Set your Currency selection for</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Language Settings</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Temperature Settings</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Currency Settings</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>There are unsaved changes in phase library, do you wish to save them?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>There are unsaved changes, do you wish to exit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Auxiliary water input</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Cold water input</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Hot water input</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-T1 water input</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-T2 water input</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-T3 water input</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>COLD</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Cool temperature:</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Delay for start dosage:</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Loosen Clumps activated</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Low level</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Low speed</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Maximum level</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Medium level</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Medium speed</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Minimum level</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Minimum speed</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Movement in draining</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Movement in filling</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Movement rate:</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Normal speed</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Not using Loosen Clumps</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Not using optimal distribution</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Not using stop program</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Not using water input regulation</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Optimal distribution activated</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>PRE WASH</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>Phase file (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>Program file (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>RINSE</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>SOAK</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Select a Phase File</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Select a Program File</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Starts at security level</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Starts at target level</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Starts at target temperature</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Stop rate:</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>There are unsaved changes in phase, do you wish to save them?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Time of dosage:</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>Using stop program</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>Using water input regulation</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>WASH</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Water inputs:</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Water output: D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Water output: D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Water output: T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Water output: T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Water output: T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>With thermal shutdown</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Without movement in draining</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Without movement in filling</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Without thermal shutdown</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Error E1 registered</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Last errors ocurred:</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Maximum temperature value registered:</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>The individual outputs have been activated these number of times:</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Working time total:</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>times.</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Date:</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Time:</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Auxiliary board comm error</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Back inflation error</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Basculation error</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Door locking error</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Door unlocking error</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Drain error</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ELECTRIC</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Error E10 registered</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Error E11 registered</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Error E12 registered</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Error E13 registered</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Error E14 registered</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Error E15 registered</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Error E16 registered</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Error E17 registered</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Error E18 registered</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Error E19 registered</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Error E2 registered</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Error E20 registered</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Error E21 registered</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Error E22 registered</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Error E23 registered</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Error E24 registered</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Error E25 registered</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Error E26 registered</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Error E27 registered</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Error E28 registered</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Error E29 registered</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Error E3 registered</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Error E30 registered</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Error E4 registered</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Error E5 registered</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Error E6 registered</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Error E7 registered</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Error E8 registered</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Error E9 registered</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Fill error</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Front inflation error</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>HOT WATER</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>Statistics files (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>Statistics file (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Internal door error</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Max unbalance error</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Max water level error</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Maximum level value registered</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Maximum level value registered:</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Maximum speed value registered</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Maximum speed value registered:</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Maximum temp exceeded error</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Maximum temperature value registered</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Model error</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>NTC out of range error</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>No movement error</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>T1 drain</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>T1 drain:</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>T1 fill</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>T1 fill:</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>T2 drain</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>T2 drain:</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>T2 fill</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>T2 fill:</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>T3 drain</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>T3 drain:</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>T3 fill</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>T3 fill:</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Active machine</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Active machine:</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Auxiliar water</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Auxiliary water:</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Back Basculation:</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Front Basculation:</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Coin:</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Cold water</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Cold water:</translation>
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
        <translation>Dose cold water</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Dose cold water:</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Dose hot water</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Dose hot water:</translation>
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
        <translation>Drain valve 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Drain valve 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Draining water 1:</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Draining water 2:</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Hot water</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Hot water:</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Back Basculation</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Front Basculation</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Door Lock</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Door Lock 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Door Lock 2:</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Door Lock:</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Door Unlock</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Door Unlock 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Door Unlock 2:</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Door Unlock:</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Inverter - FWD/REV</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Inverter - FWD/REV:</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Inverter - RUN/STOP</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Inverter - RUN/STOP:</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Warming</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Warming:</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Positioning error</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Power failure error</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Pressure sensor error</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Print Statistics data</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>RABC Chart:</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>RABC Records table:</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>RABC file (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>RABC files (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Sanitary</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Select a Statistics File</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>Select a RABC File</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Self Service</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Spinning working time accumulated</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>T1 empty error</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>T1 full error</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>T2 empty error</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>T2 full error</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>T3 empty error</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>T3 full error</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Thermal motor error</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Total working time accumulated</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Transfer error</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Unbalance error</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>STEAM</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Warm clothes error</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Warming error</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Warming type: Electric</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Warming type: Hot water</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Warming type: Steam</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Washing Machine Statistics Information</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Washing Machine Model:</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Washing Machine Serial Number:</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Washing Machine in Self Service mode</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Washing Machine not in Self Service mode</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Washing working time accumulated</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Weight error</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Working time spinning:</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Working time washing:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message>
        <source> characters remaining</source>
        <translation>characters remaining</translation>
    </message>
    <message>
        <source>Config file (*.cfg)</source>
        <translation>Config file (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Config files (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Price plan (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Price plans (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Select a Configuration File</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Select a Price Plan File</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>The initial date must be before the end date!</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>There are unsaved changes, do you wish to continue?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>The file could not be read in full.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>The file could not be saved.</translation>
    </message>
</context>
</TS>
