<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Portuguesse</source>
        <translation>Portugais</translation>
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
        <translation>Ajouter une phase</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Supprimer la phase active</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Créer un nouveau programme</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Ouvrir un programme existant</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Enregistrer le programme actuel</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Enregistrer le programme actuel sous...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Imprimer le programme actuel</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>Ouvrir un fichier RABC</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Enregistrer le fichier RABC actuel</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Enregistrer le fichier RABC actuel sous...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Imprimer le tableau RABC actuel</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Imprimer le graphique RABC actuel</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Ouvrir un fichier de statistiques existant</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Enregistrer le fichier actif</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Enregistrer le fichier actif sous...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Imprimer les statistiques actives</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Supprimer la phase active</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Créer un nouveau fichier de configuration</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Ouvrir un fichier de configuration existant</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Enregistrer la configuration actuelle</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Enregistrer la configuration actuelle sous...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Créer un nouveau plan tarifaire</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Ouvrir des plans tarifaires existants</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Enregistrer les plans tarifaires</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Enregistrer les plans tarifaires sous...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>Dollar américain $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Euro €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Ajouter un nouveau plan tarifaire</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Supprimer le plan tarifaire sélectionné</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Ouvrir un fichier d&apos;erreurs existant</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Print program</source>
        <translation>Imprimer le programme</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Imprimer les données</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Ajouter une phase</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Supprimer la phase</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Ajouter un plan tarifaire</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Supprimer le plan tarifaire</translation>
    </message>
    <message>
        <source>      Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>          Phases</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>      Historical</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Plan tarifaire</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Ouvrir un programme</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Cool Temperature</source>
        <translation>Température de refroidissement</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Rythme de lavage</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>REMPLISSAGE</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>VIDANGE</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>DOSAGES</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Kits supplémentaires</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Créer une phase</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Supprimer la phase</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>TYPE DE PHASE</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>PHASE D&apos;ESSORAGE</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>PHASE DE LAVAGE</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>CRÉER UNE NOUVELLE PHASE</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Sélectionnez le type de phase à créer</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>Nouvelle phase de rinçage</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>Nouvelle phase d&apos;essorage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACCEPTER</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>Nouvelle phase de lavage</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>Nouvelle phase de prélavage</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>Nouvelle phase de trempage</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>Relevés R.A.B.C.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>R.A.B.C. Values</source>
        <translation>Valeurs R.A.B.C.</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>Commentaires R.A.B.C.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Imprimer graphique</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Imprimer tableau</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Type de chauffage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Mode d&apos;exploitation</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Temps de marche</translation>
    </message>
    <message>
        <source>Partial value</source>
        <translation>Valeur partielle</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Valeur totale</translation>
    </message>
    <message>
        <source>WORKING TIME</source>
        <translation>TEMPS DE MARCHE</translation>
    </message>
    <message>
        <source>PARTIAL VALUE</source>
        <translation>PARTIEL</translation>
    </message>
    <message>
        <source>TOTAL VALUE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Valeur maximale enregistrée</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>VALEUR MAXIMALE ENREGISTRÉE</translation>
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
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Choix des statistiques</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Commentaires sur les statistiques</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>20 dernières erreurs enregistrées</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Activation individuelle des sorties</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Nombre d&apos;erreurs par type</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Temps de marche totaux</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Valeurs maximales enregistrées</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERREUR</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Mode d&apos;exploitation</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Langue</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Format de date et heure</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Unités de mesure</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Devise</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Mode de paiement</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Économie d&apos;eau</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Arrêt thermique</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Buzzer</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Arrêt thermique</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>OPL Mode</source>
        <translation>Mode OPL</translation>
    </message>
    <message>
        <source>Automatic Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Centrale de paiement</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carte bancaire</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Économie d&apos;eau</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>MINIMUM</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MOYEN</translation>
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
        <translation>Type de chauffage</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Électricité</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Vapeur</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Format de date et heure</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Milimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL : écran de veille</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL : écran principal</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL : écran d&apos;exécution</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>TEXTE D&apos;ACCUEIL</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CHARGE</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>SOUS-MENU CONFIGURATION</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>TEMPS RESTANT</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>COMMANDES</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Arrêt automatique</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Économie d&apos;énergie</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Commentaires de configuration</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO : écran de veille</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO : écran principal</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO : écran d&apos;exécution</translation>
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
        <translation>Numéro d&apos;identification du lave-linge</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Texte d&apos;accueil</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Saisissez votre texte d&apos;accueil. 20 caractères max.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Commentaires du plan tarifaire</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PRIX</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>REMISE</translation>
    </message>
    <message>
        <source>Program 6</source>
        <translation>Programme 6</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programme 2</translation>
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
        <translation>RÉPÉTER LES JOURS DE LA SEMAINE</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programme 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>PROGRAMMES ASSOCIÉS</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programme 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Programme 5</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programme 1</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉBUT</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Configuration du plan tarifaire</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>DÉFINIR PRIX OU REMISE</translation>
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
        <translation>Choisissez la langue de</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Réglez l&apos;échelle de température de</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Choisissez la devise de</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>La bibliothèque de phases contient des modifications non enregistrées. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>Des modifications n&apos;ont pas été enregistrées. Voulez-vous quitter ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Dosage</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Entrée d&apos;eau auxiliaire</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Entrée d&apos;eau froide</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Entrée d&apos;eau chaude</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-Entrée d&apos;eau T1</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-Entrée d&apos;eau T2</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-Entrée d&apos;eau T3</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>FROID</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Température de refroidissement :</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Délai avant le dosage :</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ÉLEVÉ</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>Niveau haut</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>Vitesse élevée</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Défoulage activé</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Niveau bas</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Vitesse basse</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Niveau maximal</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Niveau moyen</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Vitesse moyenne</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Niveau minimal</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Vitesse minimale</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Rotation pendant la vidange</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Rotation pendant le remplissage</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Temps de rotation :</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Sans défoulage</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Sans répartition optimale</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Sans programme d&apos;arrêt</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Sans régulation de l&apos;entrée d&apos;eau</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Répartition optimale activée</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>PRÉLAVAGE</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>Fichier de phase (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>Fichier de programme (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>RINÇAGE</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>TREMPAGE</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>ESSORAGE</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Sélectionnez un fichier de phase</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Sélectionnez un fichier de programme</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Démarre au niveau de sécurité</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Démarre au niveau cible</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Démarre à la température cible</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Temps d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>La phase contient des modifications non enregistrées. Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Durée du dosage :</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>Avec programme d&apos;arrêt</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>Avec régulation de l&apos;entrée d&apos;eau</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>LAVAGE</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Entrées d&apos;eau :</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Sortie d&apos;eau : D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Sortie d&apos;eau : D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Sortie d&apos;eau : T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Sortie d&apos;eau : T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Sortie d&apos;eau : T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>Avec arrêt thermique</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Sans rotation pendant la vidange</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Sans rotation pendant le remplissage</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Sans arrêt thermique</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Erreur E1 enregistrée</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Dernières erreurs survenues :</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Température maximale enregistrée :</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>Nombre d&apos;activations de chaque sortie :</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Temps de marche total :</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>fois.</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Date :</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Heure :</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Erreur de communication carte auxiliaire</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Erreur de gonflage arrière</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Erreur de basculement</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Erreur de verrouillage de la porte</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Erreur de déverrouillage de la porte</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Erreur de vidange</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ÉLECTRIQUE</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Erreur E10 enregistrée</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Erreur E11 enregistrée</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Erreur E12 enregistrée</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Erreur E13 enregistrée</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Erreur E14 enregistrée</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Erreur E15 enregistrée</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Erreur E16 enregistrée</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Erreur E17 enregistrée</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Erreur E18 enregistrée</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Erreur E19 enregistrée</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Erreur E2 enregistrée</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Erreur E20 enregistrée</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Erreur E21 enregistrée</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Erreur E22 enregistrée</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Erreur E23 enregistrée</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Erreur E24 enregistrée</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Erreur E25 enregistrée</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Erreur E26 enregistrée</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Erreur E27 enregistrée</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Erreur E28 enregistrée</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Erreur E29 enregistrée</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Erreur E3 enregistrée</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Erreur E30 enregistrée</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Erreur E4 enregistrée</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Erreur E5 enregistrée</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Erreur E6 enregistrée</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Erreur E7 enregistrée</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Erreur E8 enregistrée</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Erreur E9 enregistrée</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur :</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Usine</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Erreur de remplissage</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Erreur de gonflage avant</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>EAU CHAUDE</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>Fichiers de statistiques (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>Fichier de statistiques (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Erreur de porte intérieure</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Erreur de balourd maximal</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Erreur de niveau d&apos;eau maximal</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Niveau maximal enregistré</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Niveau maximal enregistré :</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Vitesse maximale enregistrée</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Vitesse maximale enregistrée :</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Erreur de dépassement de température maximale</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Température maximale enregistrée</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Erreur de modèle</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>Erreur de CTN hors plage</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>Erreur d&apos;absence de rotation</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>Vidange T1</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>Vidange T1 :</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>Remplissage T1</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>Remplissage T1 :</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>Vidange T2</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>Vidange T2 :</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>Remplissage T2</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>Remplissage T2 :</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>Vidange T3</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>Vidange T3 :</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>Remplissage T3</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>Remplissage T3 :</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Machine active</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Machine active :</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Eau auxiliaire</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Eau auxiliaire :</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Basculement arrière :</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Basculement avant :</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Monnayeur</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Monnayeur :</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Eau froide</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Eau froide :</translation>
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
        <translation>Dose 10 :</translation>
    </message>
    <message>
        <source>Output dose 11</source>
        <translation>Dose 11</translation>
    </message>
    <message>
        <source>Output dose 11: </source>
        <translation>Dose 11 :</translation>
    </message>
    <message>
        <source>Output dose 12</source>
        <translation>Dose 12</translation>
    </message>
    <message>
        <source>Output dose 12: </source>
        <translation>Dose 12 :</translation>
    </message>
    <message>
        <source>Output dose 13</source>
        <translation>Dose 13</translation>
    </message>
    <message>
        <source>Output dose 13: </source>
        <translation>Dose 13 :</translation>
    </message>
    <message>
        <source>Output dose 14</source>
        <translation>Dose 14</translation>
    </message>
    <message>
        <source>Output dose 14: </source>
        <translation>Dose 14 :</translation>
    </message>
    <message>
        <source>Output dose 1: </source>
        <translation>Dose 1 :</translation>
    </message>
    <message>
        <source>Output dose 2</source>
        <translation>Dose 2</translation>
    </message>
    <message>
        <source>Output dose 2 cold water</source>
        <translation>Dose eau froide</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Dose eau froide :</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Dose eau chaude</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Dose eau chaude :</translation>
    </message>
    <message>
        <source>Output dose 2: </source>
        <translation>Dose 2 :</translation>
    </message>
    <message>
        <source>Output dose 3</source>
        <translation>Dose 3</translation>
    </message>
    <message>
        <source>Output dose 3: </source>
        <translation>Dose 3 :</translation>
    </message>
    <message>
        <source>Output dose 4</source>
        <translation>Dose 4</translation>
    </message>
    <message>
        <source>Output dose 4: </source>
        <translation>Dose 4 :</translation>
    </message>
    <message>
        <source>Output dose 5</source>
        <translation>Dose 5</translation>
    </message>
    <message>
        <source>Output dose 5: </source>
        <translation>Dose 5 :</translation>
    </message>
    <message>
        <source>Output dose 6</source>
        <translation>Dose 6</translation>
    </message>
    <message>
        <source>Output dose 6: </source>
        <translation>Dose 6 :</translation>
    </message>
    <message>
        <source>Output dose 7</source>
        <translation>Dose 7</translation>
    </message>
    <message>
        <source>Output dose 7: </source>
        <translation>Dose 7 :</translation>
    </message>
    <message>
        <source>Output dose 8</source>
        <translation>Dose 8</translation>
    </message>
    <message>
        <source>Output dose 8: </source>
        <translation>Dose 8 :</translation>
    </message>
    <message>
        <source>Output dose 9</source>
        <translation>Dose 9</translation>
    </message>
    <message>
        <source>Output dose 9: </source>
        <translation>Dose 9 :</translation>
    </message>
    <message>
        <source>Output drain valve 1</source>
        <translation>Vanne de vidange 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Vanne de vidange 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Vidange d&apos;eau 1 :</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Vidange d&apos;eau 2 :</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Eau chaude</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Eau chaude :</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Basculement arrière</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Basculement avant</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Verrouillage de porte</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Verrouillage de porte 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Verrouillage de porte 2 :</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Verrouillage de porte :</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Déverrouillage de porte</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Déverrouillage de porte 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Déverrouillage de porte 2 :</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Déverrouillage de porte :</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Variateur - sens de rotation</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Variateur - sens de rotation :</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Variateur - marche/arrêt</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Variateur - marche/arrêt :</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Chauffage :</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Erreur de positionnement</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Erreur de coupure de courant</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Erreur du capteur de pression</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Imprimer les statistiques</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>Graphique RABC :</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>Tableau des relevés RABC :</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>Fichier RABC (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>Fichiers RABC (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Sanitaire</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Sélectionnez un fichier de statistiques</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>Sélectionnez un fichier RABC</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Libre-service</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Temps cumulé d&apos;essorage</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>Erreur T1 vide</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>Erreur T1 plein</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>Erreur T2 vide</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>Erreur T2 plein</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>Erreur T3 vide</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>Erreur T3 plein</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Erreur thermique moteur</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Temps de marche total cumulé</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Erreur de transfert</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Erreur de balourd</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>VAPEUR</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Erreur de linge chaud</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Erreur de chauffage</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Type de chauffage : électrique</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Type de chauffage : eau chaude</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Type de chauffage : vapeur</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Informations statistiques du lave-linge</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Modèle de lave-linge :</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Numéro de série du lave-linge :</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Lave-linge en mode libre-service</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Lave-linge hors mode libre-service</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Temps cumulé de lavage</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Erreur de poids</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Temps de marche en essorage :</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Temps de marche en lavage :</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source> characters remaining</source>
        <translation>caractères restants</translation>
    </message>
    <message>
        <source>Config file (*.cfg)</source>
        <translation>Fichier de configuration (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Fichiers de configuration (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Plan tarifaire (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Plans tarifaires (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Sélectionnez un fichier de configuration</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Sélectionnez un fichier de plan tarifaire</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>La date de début doit être antérieure à la date de fin !</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>Des modifications n&apos;ont pas été enregistrées. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>Le fichier n&apos;a pas pu être lu en entier.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
</TS>
