<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Portuguesse</source>
        <translation>Portugués</translation>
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
        <translation>Añadir fase</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Eliminar fase activa</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Crear programa nuevo</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Abrir programa existente</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Guardar programa actual</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Guardar programa actual como...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Imprimir programa actual</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>Abrir archivo RABC</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Guardar archivo RABC actual</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Guardar archivo RABC actual como...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Imprimir tabla RABC actual</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Imprimir gráfico RABC actual</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Abrir archivo de estadísticas existente</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Guardar archivo activo</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Guardar archivo activo como...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Imprimir estadísticas activas</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Eliminar fase activa</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Crear archivo de configuración nuevo</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Abrir archivo de configuración existente</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Guardar configuración actual</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Guardar configuración actual como...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Crear plan de precios nuevo</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Abrir planes de precios existentes</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Guardar planes de precios</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Guardar planes de precios como...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>Dólar estadounidense $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Euro €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Añadir plan de precios nuevo</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Eliminar plan de precios seleccionado</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Abrir archivo de errores existente</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Imprimir gráfico</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Imprimir datos</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Añadir fase</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Eliminar fase</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Añadir plan de precios</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Eliminar plan de precios</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Plan de precios</translation>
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
        <translation>Crear nuevo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Imprimir programa</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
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
        <translation>Temperatura de enfriamiento</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Ritmo de lavado</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>GIRO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARO</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>ENTRADA DE AGUA</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>SALIDA DE AGUA</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>DOSIFICACIONES</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Kits adicionales</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Crear fase</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Eliminar fase</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>ELEGIR TIPO DE FASE</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>FASE DE CENTRIFUGADO</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>FASE DE LAVADO</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>CREAR FASE NUEVA</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Seleccione el tipo de fase que desea crear</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>Nueva fase de aclarado</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>Nueva fase de centrifugado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>Nueva fase de lavado</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>Nueva fase de prelavado</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>Nueva fase de remojo</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>Registros R.A.B.C.</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>Comentarios R.A.B.C.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>N.º de serie</translation>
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
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Tipo de calefacción</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Modo de operación</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Tiempo de trabajo</translation>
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
        <translation>TIEMPO DE TRABAJO</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Valor máximo registrado</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>VALOR MÁXIMO REGISTRADO</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Seleccionar estadísticas</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Comentarios de estadísticas</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>Últimos 20 errores registrados</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Activación individual de salidas</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Número de errores por tipo</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Tiempos totales de trabajo</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Valores máximos registrados</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Modo de operación</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Idioma</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Formato de fecha y hora</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Unidades de medida</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Moneda</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Modo de pago</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Ahorro de agua</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Parada térmica</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Zumbador</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Parada térmica</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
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
        <translation>Modo de pago</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Central de pagos</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Tarjeta de crédito</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Ahorro de agua</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>MÍNIMO</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIO</translation>
    </message>
    <message>
        <source>MAXIMUM</source>
        <translation>MÁXIMO</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Heating Type</source>
        <translation>Tipo de calefacción</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Electricidad</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Vapor</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Formato de fecha y hora</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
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
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL: pantalla de reposo</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL: pantalla principal</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL: pantalla de ejecución</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>TEXTO DE BIENVENIDA</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CARGA</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>SUBMENÚ DE CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>TIEMPO RESTANTE</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>CONTROLES</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Ahorro de energía</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Comentarios de configuración</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO: pantalla de reposo</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO: pantalla principal</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO: pantalla de ejecución</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGOTIPO</translation>
    </message>
    <message>
        <source>Washing Machine ID number</source>
        <translation>Número de identificación de la lavadora</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Texto de bienvenida</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Escriba su texto de bienvenida. Máx. 20 caracteres.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Comentarios del plan de precios</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>PRECIO</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DESCUENTO</translation>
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
        <translation>Sá</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>REPEAT DAYS OF THE WEEK</source>
        <translation>REPETIR DÍAS DE LA SEMANA</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Programa 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>PROGRAMAS ASOCIADOS</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programa 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Do</translation>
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
        <translation>Mi</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Configuración del plan de precios</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>FIJAR PRECIO O DESCUENTO</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Select the language preferences for</source>
        <translation>Seleccione el idioma de</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Ajuste la escala de temperatura de</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Seleccione la moneda de</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Ajustes de idioma</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Ajustes de temperatura</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Ajustes de moneda</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>Hay cambios sin guardar en la biblioteca de fases. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>Hay cambios sin guardar. ¿Desea salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Dosificación</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Entrada de agua auxiliar</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Entrada de agua fría</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Entrada de agua caliente</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-Entrada de agua T1</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-Entrada de agua T2</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-Entrada de agua T3</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>FRÍO</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Temperatura de enfriamiento:</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Retardo de inicio de dosificación:</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>Nivel alto</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>Velocidad alta</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Esponjado activado</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Nivel bajo</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Velocidad baja</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Nivel máximo</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Velocidad máxima</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Nivel medio</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Nivel mínimo</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Movimiento durante el vaciado</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Movimiento durante el llenado</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Tiempo de giro:</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Sin esponjado</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Sin distribución óptima</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Sin programa de parada</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Sin regulación de entrada de agua</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Distribución óptima activada</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>PRELAVADO</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>Archivo de fase (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Precio:</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>Archivo de programa (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>ACLARADO</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>REMOJO</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>CENTRIFUGADO</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Seleccione un archivo de fase</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Seleccione un archivo de programa</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Comienza en el nivel de seguridad</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Comienza en el nivel objetivo</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Comienza a la temperatura objetivo</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Tiempo de paro:</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>Hay cambios sin guardar en la fase. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Tiempo de dosificación:</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>Con programa de parada</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>Con regulación de entrada de agua</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>LAVADO</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Entradas de agua:</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Salida de agua: D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Salida de agua: D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Salida de agua: T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Salida de agua: T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Salida de agua: T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>Con parada térmica</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Sin movimiento durante el vaciado</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Sin movimiento durante el llenado</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Sin parada térmica</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Error E1 registrado</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Últimos errores producidos:</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Temperatura máxima registrada:</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>Número de activaciones de cada salida:</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Tiempo de trabajo total:</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>veces.</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Fecha:</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Hora:</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Error de comunicación con la placa auxiliar</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Error de inflado trasero</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Error de basculación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Error de bloqueo de puerta</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Error de desbloqueo de puerta</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Error de vaciado</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ELÉCTRICA</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Error E10 registrado</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Error E11 registrado</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Error E12 registrado</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Error E13 registrado</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Error E14 registrado</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Error E15 registrado</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Error E16 registrado</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Error E17 registrado</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Error E18 registrado</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Error E19 registrado</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Error E2 registrado</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Error E20 registrado</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Error E21 registrado</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Error E22 registrado</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Error E23 registrado</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Error E24 registrado</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Error E25 registrado</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Error E26 registrado</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Error E27 registrado</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Error E28 registrado</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Error E29 registrado</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Error E3 registrado</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Error E30 registrado</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Error E4 registrado</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Error E5 registrado</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Error E6 registrado</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Error E7 registrado</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Error E8 registrado</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Error E9 registrado</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Error de llenado</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Error de inflado delantero</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>AGUA CALIENTE</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>Archivos de estadísticas (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>Archivo de estadísticas (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Error de puerta interior</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Error de desequilibrio máximo</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Error de nivel máximo de agua</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Nivel máximo registrado</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Nivel máximo registrado:</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Velocidad máxima registrada</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Velocidad máxima registrada:</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Error de temperatura máxima superada</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Temperatura máxima registrada</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Error de modelo</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>Error de NTC fuera de rango</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>Error de falta de movimiento</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>Vaciado T1</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>Vaciado T1:</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>Llenado T1</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>Llenado T1:</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>Vaciado T2</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>Vaciado T2:</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>Llenado T2</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>Llenado T2:</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>Vaciado T3</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>Vaciado T3:</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>Llenado T3</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>Llenado T3:</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Máquina activa</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Máquina activa:</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Agua auxiliar</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Agua auxiliar:</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Basculación trasera:</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Basculación delantera:</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Monedero</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Monedero:</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Agua fría</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Agua fría:</translation>
    </message>
    <message>
        <source>Output dose 1</source>
        <translation>Dosis 1</translation>
    </message>
    <message>
        <source>Output dose 10</source>
        <translation>Dosis 10</translation>
    </message>
    <message>
        <source>Output dose 10: </source>
        <translation>Dosis 10:</translation>
    </message>
    <message>
        <source>Output dose 11</source>
        <translation>Dosis 11</translation>
    </message>
    <message>
        <source>Output dose 11: </source>
        <translation>Dosis 11:</translation>
    </message>
    <message>
        <source>Output dose 12</source>
        <translation>Dosis 12</translation>
    </message>
    <message>
        <source>Output dose 12: </source>
        <translation>Dosis 12:</translation>
    </message>
    <message>
        <source>Output dose 13</source>
        <translation>Dosis 13</translation>
    </message>
    <message>
        <source>Output dose 13: </source>
        <translation>Dosis 13:</translation>
    </message>
    <message>
        <source>Output dose 14</source>
        <translation>Dosis 14</translation>
    </message>
    <message>
        <source>Output dose 14: </source>
        <translation>Dosis 14:</translation>
    </message>
    <message>
        <source>Output dose 1: </source>
        <translation>Dosis 1:</translation>
    </message>
    <message>
        <source>Output dose 2</source>
        <translation>Dosis 2</translation>
    </message>
    <message>
        <source>Output dose 2 cold water</source>
        <translation>Dosis agua fría</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Dosis agua fría:</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Dosis agua caliente</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Dosis agua caliente:</translation>
    </message>
    <message>
        <source>Output dose 2: </source>
        <translation>Dosis 2:</translation>
    </message>
    <message>
        <source>Output dose 3</source>
        <translation>Dosis 3</translation>
    </message>
    <message>
        <source>Output dose 3: </source>
        <translation>Dosis 3:</translation>
    </message>
    <message>
        <source>Output dose 4</source>
        <translation>Dosis 4</translation>
    </message>
    <message>
        <source>Output dose 4: </source>
        <translation>Dosis 4:</translation>
    </message>
    <message>
        <source>Output dose 5</source>
        <translation>Dosis 5</translation>
    </message>
    <message>
        <source>Output dose 5: </source>
        <translation>Dosis 5:</translation>
    </message>
    <message>
        <source>Output dose 6</source>
        <translation>Dosis 6</translation>
    </message>
    <message>
        <source>Output dose 6: </source>
        <translation>Dosis 6:</translation>
    </message>
    <message>
        <source>Output dose 7</source>
        <translation>Dosis 7</translation>
    </message>
    <message>
        <source>Output dose 7: </source>
        <translation>Dosis 7:</translation>
    </message>
    <message>
        <source>Output dose 8</source>
        <translation>Dosis 8</translation>
    </message>
    <message>
        <source>Output dose 8: </source>
        <translation>Dosis 8:</translation>
    </message>
    <message>
        <source>Output dose 9</source>
        <translation>Dosis 9</translation>
    </message>
    <message>
        <source>Output dose 9: </source>
        <translation>Dosis 9:</translation>
    </message>
    <message>
        <source>Output drain valve 1</source>
        <translation>Válvula de vaciado 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Válvula de vaciado 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Vaciado de agua 1:</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Vaciado de agua 2:</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Agua caliente</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Agua caliente:</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Basculación trasera</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Basculación delantera</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Bloqueo de puerta</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Bloqueo de puerta 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Bloqueo de puerta 2:</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Bloqueo de puerta:</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Desbloqueo de puerta</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Desbloqueo de puerta 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Desbloqueo de puerta 2:</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Desbloqueo de puerta:</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Variador - sentido de giro</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Variador - sentido de giro:</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Variador - marcha/paro</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Variador - marcha/paro:</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Calefacción:</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Error de posicionamiento</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Error por fallo de alimentación</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Error del sensor de presión</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Imprimir estadísticas</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>Gráfico RABC:</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>Tabla de registros RABC:</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>Archivo RABC (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>Archivos RABC (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Sanitario</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Seleccione un archivo de estadísticas</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>Seleccione un archivo RABC</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Autoservicio</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Tiempo acumulado de centrifugado</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Fecha de inicio:</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>Error de T1 vacío</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>Error de T1 lleno</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>Error de T2 vacío</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>Error de T2 lleno</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>Error de T3 vacío</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>Error de T3 lleno</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Error térmico del motor</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Tiempo total de trabajo acumulado</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Error de transferencia</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Error de desequilibrio</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>VAPOR</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Error de ropa caliente</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Error de calefacción</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Tipo de calefacción: eléctrica</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Tipo de calefacción: agua caliente</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Tipo de calefacción: vapor</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Información estadística de la lavadora</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Modelo de lavadora:</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Número de serie de la lavadora:</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Lavadora en modo autoservicio</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Lavadora fuera del modo autoservicio</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Tiempo acumulado de lavado</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Error de peso</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Tiempo de trabajo en centrifugado:</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Tiempo de trabajo en lavado:</translation>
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
        <translation>Archivo de configuración (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Archivos de configuración (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Plan de precios (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Planes de precios (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Seleccione un archivo de configuración</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Seleccione un archivo de plan de precios</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>¡La fecha inicial debe ser anterior a la fecha final!</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>Hay cambios sin guardar. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>No se ha podido leer el archivo completo.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>No se ha podido guardar el archivo.</translation>
    </message>
</context>
</TS>
