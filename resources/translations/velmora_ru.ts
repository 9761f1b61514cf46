<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Portuguesse</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Celsius ºC</source>
        <translation>Цельсий ºC</translation>
    </message>
    <message>
        <source>Fahrenheit ºF</source>
        <translation>Фаренгейт ºF</translation>
    </message>
    <message>
        <source>Add Phase</source>
        <translation>Добавить фазу</translation>
    </message>
    <message>
        <source>Delete active phase</source>
        <translation>Удалить активную фазу</translation>
    </message>
    <message>
        <source>Create new program</source>
        <translation>Создать новую программу</translation>
    </message>
    <message>
        <source>Open existing program</source>
        <translation>Открыть существующую программу</translation>
    </message>
    <message>
        <source>Save actual program</source>
        <translation>Сохранить текущую программу</translation>
    </message>
    <message>
        <source>Save actual program as...</source>
        <translation>Сохранить текущую программу как...</translation>
    </message>
    <message>
        <source>Print actual program</source>
        <translation>Печать текущей программы</translation>
    </message>
    <message>
        <source>Open RABC file</source>
        <translation>Открыть файл RABC</translation>
    </message>
    <message>
        <source>Save actual RABC file</source>
        <translation>Сохранить текущий файл RABC</translation>
    </message>
    <message>
        <source>Save actual RABC file as...</source>
        <translation>Сохранить текущий файл RABC как...</translation>
    </message>
    <message>
        <source>Print actual RABC table</source>
        <translation>Печать текущей таблицы RABC</translation>
    </message>
    <message>
        <source>Print actual RABC graph</source>
        <translation>Печать текущего графика RABC</translation>
    </message>
    <message>
        <source>Open existing historical file</source>
        <translation>Открыть существующий файл статистики</translation>
    </message>
    <message>
        <source>Save active file</source>
        <translation>Сохранить активный файл</translation>
    </message>
    <message>
        <source>Save active file as...</source>
        <translation>Сохранить активный файл как...</translation>
    </message>
    <message>
        <source>Print active historical data</source>
        <translation>Печать активной статистики</translation>
    </message>
    <message>
        <source>Delete Active Phase</source>
        <translation>Удалить активную фазу</translation>
    </message>
    <message>
        <source>Create new configuration file</source>
        <translation>Создать новый файл конфигурации</translation>
    </message>
    <message>
        <source>Open existing configuration file</source>
        <translation>Открыть существующий файл конфигурации</translation>
    </message>
    <message>
        <source>Save actual configuration</source>
        <translation>Сохранить текущую конфигурацию</translation>
    </message>
    <message>
        <source>Save actual configuration as...</source>
        <translation>Сохранить текущую конфигурацию как...</translation>
    </message>
    <message>
        <source>Create new price plan</source>
        <translation>Создать новый тарифный план</translation>
    </message>
    <message>
        <source>Open existing price plans</source>
        <translation>Открыть существующие тарифные планы</translation>
    </message>
    <message>
        <source>Save price plans</source>
        <translation>Сохранить тарифные планы</translation>
    </message>
    <message>
        <source>Save price plans as...</source>
        <translation>Сохранить тарифные планы как...</translation>
    </message>
    <message>
        <source>US Dollar $</source>
        <translation>Доллар США $</translation>
    </message>
    <message>
        <source>Euro €</source>
        <translation>Евро €</translation>
    </message>
    <message>
        <source>Add new price plan</source>
        <translation>Добавить новый тарифный план</translation>
    </message>
    <message>
        <source>Delete selected price plan</source>
        <translation>Удалить выбранный тарифный план</translation>
    </message>
    <message>
        <source>Open existing errors file</source>
        <translation>Открыть существующий файл ошибок</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Print program</source>
        <translation>Печать программы</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Print chart</source>
        <translation>Печать графика</translation>
    </message>
    <message>
        <source>Print data</source>
        <translation>Печать данных</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Добавить фазу</translation>
    </message>
    <message>
        <source>Delete phase</source>
        <translation>Удалить фазу</translation>
    </message>
    <message>
        <source>Add price plan</source>
        <translation>Добавить тарифный план</translation>
    </message>
    <message>
        <source>Delete price plan</source>
        <translation>Удалить тарифный план</translation>
    </message>
    <message>
        <source>      Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>          Phases</source>
        <translation>Фазы</translation>
    </message>
    <message>
        <source>      Historical</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>           Config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>      Price Plan</source>
        <translation>Тарифный план</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Open program</source>
        <translation>Открыть программу</translation>
    </message>
    <message>
        <source>Create New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Print Program</source>
        <translation>Печать программы</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СОСТОЯНИЕ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Cool Temperature</source>
        <translation>Температура охлаждения</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Washing Rate</source>
        <translation>Ритм стирки</translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation>РАБОТА</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>WATER LOAD</source>
        <translation>НАЛИВ ВОДЫ</translation>
    </message>
    <message>
        <source>WATER UNLOAD</source>
        <translation>СЛИВ ВОДЫ</translation>
    </message>
    <message>
        <source>DOSAGES</source>
        <translation>ДОЗИРОВАНИЕ</translation>
    </message>
    <message>
        <source>Extra kits</source>
        <translation>Доп. комплекты</translation>
    </message>
    <message>
        <source>Create Phase</source>
        <translation>Создать фазу</translation>
    </message>
    <message>
        <source>Delete Phase</source>
        <translation>Удалить фазу</translation>
    </message>
    <message>
        <source>SELECT PHASE TYPE</source>
        <translation>ВЫБОР ТИПА ФАЗЫ</translation>
    </message>
    <message>
        <source>SPINNING PHASE</source>
        <translation>ФАЗА ОТЖИМА</translation>
    </message>
    <message>
        <source>WASHING PHASE</source>
        <translation>ФАЗА СТИРКИ</translation>
    </message>
    <message>
        <source>CREATE NEW PHASE</source>
        <translation>СОЗДАТЬ НОВУЮ ФАЗУ</translation>
    </message>
    <message>
        <source>Select the type of phase you want to create</source>
        <translation>Выберите тип создаваемой фазы</translation>
    </message>
    <message>
        <source>New rinse phase</source>
        <translation>Новая фаза полоскания</translation>
    </message>
    <message>
        <source>New spinning phase</source>
        <translation>Новая фаза отжима</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ПРИНЯТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>New washing phase</source>
        <translation>Новая фаза стирки</translation>
    </message>
    <message>
        <source>New pre-washing phase</source>
        <translation>Новая фаза предстирки</translation>
    </message>
    <message>
        <source>New soaking phase</source>
        <translation>Новая фаза замачивания</translation>
    </message>
    <message>
        <source>R.A.B.C. Records</source>
        <translation>Записи R.A.B.C.</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>R.A.B.C. Values</source>
        <translation>Значения R.A.B.C.</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>ТЕМП.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>R.A.B.C. Comments</source>
        <translation>Комментарии R.A.B.C.</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Serial N.</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Вес</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Печать графика</translation>
    </message>
    <message>
        <source>Print Table</source>
        <translation>Печать таблицы</translation>
    </message>
    <message>
        <source>Warming Type</source>
        <translation>Тип нагрева</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Time2</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>УРОВ.</translation>
    </message>
    <message>
        <source>Working time</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Partial value</source>
        <translation>Частичное значение</translation>
    </message>
    <message>
        <source>Total value</source>
        <translation>Общее значение</translation>
    </message>
    <message>
        <source>WORKING TIME</source>
        <translation>ВРЕМЯ РАБОТЫ</translation>
    </message>
    <message>
        <source>PARTIAL VALUE</source>
        <translation>ЧАСТИЧНОЕ</translation>
    </message>
    <message>
        <source>TOTAL VALUE</source>
        <translation>ОБЩЕЕ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>Max value registered</source>
        <translation>Макс. зарегистрированное значение</translation>
    </message>
    <message>
        <source>MAXIMUM VALUE REGISTERED</source>
        <translation>МАКСИМАЛЬНОЕ ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>КОД</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>ОПИСАНИЕ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Select Historical Data</source>
        <translation>Выбор статистики</translation>
    </message>
    <message>
        <source>Historical Comments</source>
        <translation>Комментарии к статистике</translation>
    </message>
    <message>
        <source>Last 20 Errors registered</source>
        <translation>Последние 20 ошибок</translation>
    </message>
    <message>
        <source>Individual output activation</source>
        <translation>Срабатывания выходов</translation>
    </message>
    <message>
        <source>Number of Errors by type</source>
        <translation>Количество ошибок по типам</translation>
    </message>
    <message>
        <source>Total working time values</source>
        <translation>Общее время работы</translation>
    </message>
    <message>
        <source>Registered maximum values</source>
        <translation>Максимальные значения</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>ДАТА</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Версия ПО</translation>
    </message>
    <message>
        <source>01     Operation Mode</source>
        <translation>01     Режим работы</translation>
    </message>
    <message>
        <source>02     Language</source>
        <translation>02     Язык</translation>
    </message>
    <message>
        <source>03     Date and Time Format</source>
        <translation>03     Формат даты и времени</translation>
    </message>
    <message>
        <source>04     Measurement Units</source>
        <translation>04     Единицы измерения</translation>
    </message>
    <message>
        <source>05     Currency</source>
        <translation>05     Валюта</translation>
    </message>
    <message>
        <source>06     Payment mode</source>
        <translation>06     Способ оплаты</translation>
    </message>
    <message>
        <source>07     Water saving</source>
        <translation>07     Экономия воды</translation>
    </message>
    <message>
        <source>08     Thermal Shutdown</source>
        <translation>08     Тепловое отключение</translation>
    </message>
    <message>
        <source>09     HUD</source>
        <translation>09     HUD</translation>
    </message>
    <message>
        <source>10     Buzz</source>
        <translation>10     Зуммер</translation>
    </message>
    <message>
        <source>Thermal Shutdown</source>
        <translation>Тепловое отключение</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>OPL Mode</source>
        <translation>Режим OPL</translation>
    </message>
    <message>
        <source>Automatic Mode</source>
        <translation>Автоматический режим</translation>
    </message>
    <message>
        <source>Payment Mode</source>
        <translation>Способ оплаты</translation>
    </message>
    <message>
        <source>Central of Payments</source>
        <translation>Центральная касса</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Банковская карта</translation>
    </message>
    <message>
        <source>Water Saving</source>
        <translation>Экономия воды</translation>
    </message>
    <message>
        <source>MINIMUM</source>
        <translation>МИНИМУМ</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>СРЕДНИЙ</translation>
    </message>
    <message>
        <source>MAXIMUM</source>
        <translation>МАКСИМУМ</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Зуммер</translation>
    </message>
    <message>
        <source>Heating Type</source>
        <translation>Тип нагрева</translation>
    </message>
    <message>
        <source>Warm Water</source>
        <translation>Горячая вода</translation>
    </message>
    <message>
        <source>Electricity</source>
        <translation>Электричество</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Пар</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Date and Time format</source>
        <translation>Формат даты и времени</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Килограммы</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Фунты</translation>
    </message>
    <message>
        <source>Milimeters</source>
        <translation>Миллиметры</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>HUD OPL OFF screen</source>
        <translation>HUD OPL: экран ожидания</translation>
    </message>
    <message>
        <source>HUD OPL Main screen</source>
        <translation>HUD OPL: главный экран</translation>
    </message>
    <message>
        <source>HUD OPL Execution screen</source>
        <translation>HUD OPL: экран выполнения</translation>
    </message>
    <message>
        <source>WELCOME TEXT</source>
        <translation>ПРИВЕТСТВИЕ</translation>
    </message>
    <message>
        <source>CONFIG</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>ЗАГРУЗКА</translation>
    </message>
    <message>
        <source>CONFIG SUBMENU</source>
        <translation>ПОДМЕНЮ НАСТРОЕК</translation>
    </message>
    <message>
        <source>REMAINING TIME</source>
        <translation>ОСТАВШЕЕСЯ ВРЕМЯ</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>УПРАВЛЕНИЕ</translation>
    </message>
    <message>
        <source>Automatic shutdown</source>
        <translation>Автовыключение</translation>
    </message>
    <message>
        <source>Power saving</source>
        <translation>Энергосбережение</translation>
    </message>
    <message>
        <source>Config Comments</source>
        <translation>Комментарии к конфигурации</translation>
    </message>
    <message>
        <source>HUD AUTO OFF screen</source>
        <translation>HUD AUTO: экран ожидания</translation>
    </message>
    <message>
        <source>HUD AUTO Main screen</source>
        <translation>HUD AUTO: главный экран</translation>
    </message>
    <message>
        <source>HUD AUTO Execution screen</source>
        <translation>HUD AUTO: экран выполнения</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>ЛОГОТИП</translation>
    </message>
    <message>
        <source>Washing Machine ID number</source>
        <translation>Идентификационный номер машины</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Текст приветствия</translation>
    </message>
    <message>
        <source>Write your welcome text. Max. 100 characters.</source>
        <translation>Введите текст приветствия. Не более 20 символов.</translation>
    </message>
    <message>
        <source>Price Plan Comments</source>
        <translation>Комментарии к тарифному плану</translation>
    </message>
    <message>
        <source>PRICE</source>
        <translation>ЦЕНА</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>СКИДКА</translation>
    </message>
    <message>
        <source>Program 6</source>
        <translation>Программа 6</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Программа 2</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>REPEAT DAYS OF THE WEEK</source>
        <translation>ПОВТОР ПО ДНЯМ НЕДЕЛИ</translation>
    </message>
    <message>
        <source>Program 4</source>
        <translation>Программа 4</translation>
    </message>
    <message>
        <source>ASOCIATED PROGRAMS</source>
        <translation>СВЯЗАННЫЕ ПРОГРАММЫ</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Программа 3</translation>
    </message>
    <message>
        <source>END</source>
        <translation>КОНЕЦ</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Program 5</source>
        <translation>Программа 5</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Программа 1</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>START</source>
        <translation>НАЧАЛО</translation>
    </message>
    <message>
        <source>Price Plan Config</source>
        <translation>Настройка тарифного плана</translation>
    </message>
    <message>
        <source>SET PRICE OR DISCOUNT</source>
        <translation>ЗАДАТЬ ЦЕНУ ИЛИ СКИДКУ</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Select the language preferences for</source>
        <translation>Выберите язык для</translation>
    </message>
    <message>
        <source>Set the Temperature Scale for</source>
        <translation>Выберите шкалу температуры для</translation>
    </message>
    <message>
        <source>Set your Currency selection for</source>
        <translation>Выберите валюту для</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Temperature Settings</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase library, do you wish to save them?</source>
        <translation>В библиотеке фаз есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to exit?</source>
        <translation>Есть несохранённые изменения. Выйти?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>
Dosage </source>
        <translation>Дозирование</translation>
    </message>
    <message>
        <source> -Auxiliary water input
</source>
        <translation>-Подача вспомогательной воды</translation>
    </message>
    <message>
        <source> -Cold water input
</source>
        <translation>-Подача холодной воды</translation>
    </message>
    <message>
        <source> -Hot water input
</source>
        <translation>-Подача горячей воды</translation>
    </message>
    <message>
        <source> -T1 water input
</source>
        <translation>-Подача воды T1</translation>
    </message>
    <message>
        <source> -T2 water input
</source>
        <translation>-Подача воды T2</translation>
    </message>
    <message>
        <source> -T3 water input
</source>
        <translation>-Подача воды T3</translation>
    </message>
    <message>
        <source>COLD</source>
        <translation>ХОЛОДНАЯ</translation>
    </message>
    <message>
        <source>Cool temperature: </source>
        <translation>Температура охлаждения:</translation>
    </message>
    <message>
        <source>Delay for start dosage: </source>
        <translation>Задержка начала дозирования:</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>ВЫСОКИЙ</translation>
    </message>
    <message>
        <source>High level
</source>
        <translation>Высокий уровень</translation>
    </message>
    <message>
        <source>High speed
</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>Loosen Clumps activated
</source>
        <translation>Разрыхление включено</translation>
    </message>
    <message>
        <source>Low level
</source>
        <translation>Низкий уровень</translation>
    </message>
    <message>
        <source>Low speed
</source>
        <translation>Низкая скорость</translation>
    </message>
    <message>
        <source>Maximum level
</source>
        <translation>Максимальный уровень</translation>
    </message>
    <message>
        <source>Maximum speed
</source>
        <translation>Максимальная скорость</translation>
    </message>
    <message>
        <source>Medium level
</source>
        <translation>Средний уровень</translation>
    </message>
    <message>
        <source>Medium speed
</source>
        <translation>Средняя скорость</translation>
    </message>
    <message>
        <source>Minimum level
</source>
        <translation>Минимальный уровень</translation>
    </message>
    <message>
        <source>Minimum speed
</source>
        <translation>Минимальная скорость</translation>
    </message>
    <message>
        <source>Movement in draining
</source>
        <translation>Вращение при сливе</translation>
    </message>
    <message>
        <source>Movement in filling
</source>
        <translation>Вращение при наливе</translation>
    </message>
    <message>
        <source>Movement rate: </source>
        <translation>Время вращения:</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>НОРМАЛЬНЫЙ</translation>
    </message>
    <message>
        <source>Normal speed
</source>
        <translation>Нормальная скорость</translation>
    </message>
    <message>
        <source>Not using Loosen Clumps
</source>
        <translation>Без разрыхления</translation>
    </message>
    <message>
        <source>Not using optimal distribution
</source>
        <translation>Без оптимального распределения</translation>
    </message>
    <message>
        <source>Not using stop program
</source>
        <translation>Без программы остановки</translation>
    </message>
    <message>
        <source>Not using water input regulation
</source>
        <translation>Без регулирования подачи воды</translation>
    </message>
    <message>
        <source>Optimal distribution activated
</source>
        <translation>Оптимальное распределение включено</translation>
    </message>
    <message>
        <source>PRE WASHING </source>
        <translation>ПРЕДСТИРКА</translation>
    </message>
    <message>
        <source>Phase </source>
        <translation>Фаза</translation>
    </message>
    <message>
        <source>Phase file (*.phs)</source>
        <translation>Файл фазы (*.phs)</translation>
    </message>
    <message>
        <source>Price: </source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Program file (*.prg)</source>
        <translation>Файл программы (*.prg)</translation>
    </message>
    <message>
        <source>RINSE </source>
        <translation>ПОЛОСКАНИЕ</translation>
    </message>
    <message>
        <source>SOAKING</source>
        <translation>ЗАМАЧИВАНИЕ</translation>
    </message>
    <message>
        <source>SPIN </source>
        <translation>ОТЖИМ</translation>
    </message>
    <message>
        <source>Select a Phase File</source>
        <translation>Выберите файл фазы</translation>
    </message>
    <message>
        <source>Select a Program File</source>
        <translation>Выберите файл программы</translation>
    </message>
    <message>
        <source>Starts at security level
</source>
        <translation>Начало при уровне безопасности</translation>
    </message>
    <message>
        <source>Starts at target level
</source>
        <translation>Начало при заданном уровне</translation>
    </message>
    <message>
        <source>Starts at target temperature
</source>
        <translation>Начало при заданной температуре</translation>
    </message>
    <message>
        <source>Stop rate: </source>
        <translation>Время паузы:</translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>There are unsaved changes in phase, do you wish to save them?</source>
        <translation>В фазе есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Time of dosage: </source>
        <translation>Время дозирования:</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Using stop program
</source>
        <translation>С программой остановки</translation>
    </message>
    <message>
        <source>Using water input regulation
</source>
        <translation>С регулированием подачи воды</translation>
    </message>
    <message>
        <source>WASHING </source>
        <translation>СТИРКА</translation>
    </message>
    <message>
        <source>Water inputs:
</source>
        <translation>Подача воды:</translation>
    </message>
    <message>
        <source>Water output: D1
</source>
        <translation>Слив воды: D1</translation>
    </message>
    <message>
        <source>Water output: D2
</source>
        <translation>Слив воды: D2</translation>
    </message>
    <message>
        <source>Water output: T1
</source>
        <translation>Слив воды: T1</translation>
    </message>
    <message>
        <source>Water output: T2
</source>
        <translation>Слив воды: T2</translation>
    </message>
    <message>
        <source>Water output: T3
</source>
        <translation>Слив воды: T3</translation>
    </message>
    <message>
        <source>With thermal shutdown
</source>
        <translation>С тепловым отключением</translation>
    </message>
    <message>
        <source>Without movement in draining
</source>
        <translation>Без вращения при сливе</translation>
    </message>
    <message>
        <source>Without movement in filling
</source>
        <translation>Без вращения при наливе</translation>
    </message>
    <message>
        <source>Without thermal shutdown
</source>
        <translation>Без теплового отключения</translation>
    </message>
    <message>
        <source>
Error E1 registered </source>
        <translation>Ошибка E1 зарегистрирована</translation>
    </message>
    <message>
        <source>
Last errors ocurred:
</source>
        <translation>Последние ошибки:</translation>
    </message>
    <message>
        <source>
Maximum temperature value registered: </source>
        <translation>Максимальная зарегистрированная температура:</translation>
    </message>
    <message>
        <source>
The individual outputs have been activated these number of times:
</source>
        <translation>Количество срабатываний каждого выхода:</translation>
    </message>
    <message>
        <source>
Working time total: </source>
        <translation>Общее время работы:</translation>
    </message>
    <message>
        <source> times.
</source>
        <translation>раз(а).</translation>
    </message>
    <message>
        <source>. Date: </source>
        <translation>. Дата:</translation>
    </message>
    <message>
        <source>. Time: </source>
        <translation>. Время:</translation>
    </message>
    <message>
        <source>Auxiliary board comm error</source>
        <translation>Ошибка связи с дополнительной платой</translation>
    </message>
    <message>
        <source>Back inflation error</source>
        <translation>Ошибка надува сзади</translation>
    </message>
    <message>
        <source>Basculation error</source>
        <translation>Ошибка наклона</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Замер</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Door locking error</source>
        <translation>Ошибка блокировки двери</translation>
    </message>
    <message>
        <source>Door unlocking error</source>
        <translation>Ошибка разблокировки двери</translation>
    </message>
    <message>
        <source>Drain error</source>
        <translation>Ошибка слива</translation>
    </message>
    <message>
        <source>ELECTRIC</source>
        <translation>ЭЛЕКТРИЧЕСКИЙ</translation>
    </message>
    <message>
        <source>Error E10 registered </source>
        <translation>Ошибка E10 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E11 registered </source>
        <translation>Ошибка E11 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E12 registered </source>
        <translation>Ошибка E12 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E13 registered </source>
        <translation>Ошибка E13 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E14 registered </source>
        <translation>Ошибка E14 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E15 registered </source>
        <translation>Ошибка E15 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E16 registered </source>
        <translation>Ошибка E16 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E17 registered </source>
        <translation>Ошибка E17 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E18 registered </source>
        <translation>Ошибка E18 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E19 registered </source>
        <translation>Ошибка E19 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E2 registered </source>
        <translation>Ошибка E2 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E20 registered </source>
        <translation>Ошибка E20 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E21 registered </source>
        <translation>Ошибка E21 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E22 registered </source>
        <translation>Ошибка E22 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E23 registered </source>
        <translation>Ошибка E23 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E24 registered </source>
        <translation>Ошибка E24 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E25 registered </source>
        <translation>Ошибка E25 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E26 registered </source>
        <translation>Ошибка E26 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E27 registered </source>
        <translation>Ошибка E27 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E28 registered </source>
        <translation>Ошибка E28 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E29 registered </source>
        <translation>Ошибка E29 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E3 registered </source>
        <translation>Ошибка E3 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E30 registered </source>
        <translation>Ошибка E30 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E4 registered </source>
        <translation>Ошибка E4 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E5 registered </source>
        <translation>Ошибка E5 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E6 registered </source>
        <translation>Ошибка E6 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E7 registered </source>
        <translation>Ошибка E7 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E8 registered </source>
        <translation>Ошибка E8 зарегистрирована</translation>
    </message>
    <message>
        <source>Error E9 registered </source>
        <translation>Ошибка E9 зарегистрирована</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Заводской</translation>
    </message>
    <message>
        <source>Fill error</source>
        <translation>Ошибка налива</translation>
    </message>
    <message>
        <source>Front inflation error</source>
        <translation>Ошибка надува спереди</translation>
    </message>
    <message>
        <source>HOT WATER</source>
        <translation>ГОРЯЧАЯ ВОДА</translation>
    </message>
    <message>
        <source>Historic files (*.sts)</source>
        <translation>Файлы статистики (*.sts)</translation>
    </message>
    <message>
        <source>Historical file (*.sts)</source>
        <translation>Файл статистики (*.sts)</translation>
    </message>
    <message>
        <source>Internal door error</source>
        <translation>Ошибка внутренней двери</translation>
    </message>
    <message>
        <source>Max unbalance error</source>
        <translation>Ошибка максимального дисбаланса</translation>
    </message>
    <message>
        <source>Max water level error</source>
        <translation>Ошибка максимального уровня воды</translation>
    </message>
    <message>
        <source>Maximum level value registered</source>
        <translation>Максимальный зарегистрированный уровень</translation>
    </message>
    <message>
        <source>Maximum level value registered: </source>
        <translation>Максимальный зарегистрированный уровень:</translation>
    </message>
    <message>
        <source>Maximum speed value registered</source>
        <translation>Максимальная зарегистрированная скорость</translation>
    </message>
    <message>
        <source>Maximum speed value registered: </source>
        <translation>Максимальная зарегистрированная скорость:</translation>
    </message>
    <message>
        <source>Maximum temp exceeded error</source>
        <translation>Ошибка превышения максимальной температуры</translation>
    </message>
    <message>
        <source>Maximum temperature value registered</source>
        <translation>Максимальная зарегистрированная температура</translation>
    </message>
    <message>
        <source>Model error</source>
        <translation>Ошибка модели</translation>
    </message>
    <message>
        <source>NTC out of range error</source>
        <translation>Ошибка: NTC вне диапазона</translation>
    </message>
    <message>
        <source>No movement error</source>
        <translation>Ошибка отсутствия вращения</translation>
    </message>
    <message>
        <source>OPL</source>
        <translation>OPL</translation>
    </message>
    <message>
        <source>Output T1 drain</source>
        <translation>Слив T1</translation>
    </message>
    <message>
        <source>Output T1 drain: </source>
        <translation>Слив T1:</translation>
    </message>
    <message>
        <source>Output T1 fill</source>
        <translation>Налив T1</translation>
    </message>
    <message>
        <source>Output T1 fill: </source>
        <translation>Налив T1:</translation>
    </message>
    <message>
        <source>Output T2 drain</source>
        <translation>Слив T2</translation>
    </message>
    <message>
        <source>Output T2 drain: </source>
        <translation>Слив T2:</translation>
    </message>
    <message>
        <source>Output T2 fill</source>
        <translation>Налив T2</translation>
    </message>
    <message>
        <source>Output T2 fill: </source>
        <translation>Налив T2:</translation>
    </message>
    <message>
        <source>Output T3 drain</source>
        <translation>Слив T3</translation>
    </message>
    <message>
        <source>Output T3 drain: </source>
        <translation>Слив T3:</translation>
    </message>
    <message>
        <source>Output T3 fill</source>
        <translation>Налив T3</translation>
    </message>
    <message>
        <source>Output T3 fill: </source>
        <translation>Налив T3:</translation>
    </message>
    <message>
        <source>Output active machine</source>
        <translation>Машина активна</translation>
    </message>
    <message>
        <source>Output active machine: </source>
        <translation>Машина активна:</translation>
    </message>
    <message>
        <source>Output aux water</source>
        <translation>Вспомогательная вода</translation>
    </message>
    <message>
        <source>Output auxiliary water: </source>
        <translation>Вспомогательная вода:</translation>
    </message>
    <message>
        <source>Output basculation back: </source>
        <translation>Наклон назад:</translation>
    </message>
    <message>
        <source>Output basculation front: </source>
        <translation>Наклон вперёд:</translation>
    </message>
    <message>
        <source>Output coin</source>
        <translation>Монетоприёмник</translation>
    </message>
    <message>
        <source>Output coin: </source>
        <translation>Монетоприёмник:</translation>
    </message>
    <message>
        <source>Output cold water</source>
        <translation>Холодная вода</translation>
    </message>
    <message>
        <source>Output cold water: </source>
        <translation>Холодная вода:</translation>
    </message>
    <message>
        <source>Output dose 1</source>
        <translation>Доза 1</translation>
    </message>
    <message>
        <source>Output dose 10</source>
        <translation>Доза 10</translation>
    </message>
    <message>
        <source>Output dose 10: </source>
        <translation>Доза 10:</translation>
    </message>
    <message>
        <source>Output dose 11</source>
        <translation>Доза 11</translation>
    </message>
    <message>
        <source>Output dose 11: </source>
        <translation>Доза 11:</translation>
    </message>
    <message>
        <source>Output dose 12</source>
        <translation>Доза 12</translation>
    </message>
    <message>
        <source>Output dose 12: </source>
        <translation>Доза 12:</translation>
    </message>
    <message>
        <source>Output dose 13</source>
        <translation>Доза 13</translation>
    </message>
    <message>
        <source>Output dose 13: </source>
        <translation>Доза 13:</translation>
    </message>
    <message>
        <source>Output dose 14</source>
        <translation>Доза 14</translation>
    </message>
    <message>
        <source>Output dose 14: </source>
        <translation>Доза 14:</translation>
    </message>
    <message>
        <source>Output dose 1: </source>
        <translation>Доза 1:</translation>
    </message>
    <message>
        <source>Output dose 2</source>
        <translation>Доза 2</translation>
    </message>
    <message>
        <source>Output dose 2 cold water</source>
        <translation>Доза холодной воды</translation>
    </message>
    <message>
        <source>Output dose 2 cold water: </source>
        <translation>Доза холодной воды:</translation>
    </message>
    <message>
        <source>Output dose 2 hot water</source>
        <translation>Доза горячей воды</translation>
    </message>
    <message>
        <source>Output dose 2 hot water: </source>
        <translation>Доза горячей воды:</translation>
    </message>
    <message>
        <source>Output dose 2: </source>
        <translation>Доза 2:</translation>
    </message>
    <message>
        <source>Output dose 3</source>
        <translation>Доза 3</translation>
    </message>
    <message>
        <source>Output dose 3: </source>
        <translation>Доза 3:</translation>
    </message>
    <message>
        <source>Output dose 4</source>
        <translation>Доза 4</translation>
    </message>
    <message>
        <source>Output dose 4: </source>
        <translation>Доза 4:</translation>
    </message>
    <message>
        <source>Output dose 5</source>
        <translation>Доза 5</translation>
    </message>
    <message>
        <source>Output dose 5: </source>
        <translation>Доза 5:</translation>
    </message>
    <message>
        <source>Output dose 6</source>
        <translation>Доза 6</translation>
    </message>
    <message>
        <source>Output dose 6: </source>
        <translation>Доза 6:</translation>
    </message>
    <message>
        <source>Output dose 7</source>
        <translation>Доза 7</translation>
    </message>
    <message>
        <source>Output dose 7: </source>
        <translation>Доза 7:</translation>
    </message>
    <message>
        <source>Output dose 8</source>
        <translation>Доза 8</translation>
    </message>
    <message>
        <source>Output dose 8: </source>
        <translation>Доза 8:</translation>
    </message>
    <message>
        <source>Output dose 9</source>
        <translation>Доза 9</translation>
    </message>
    <message>
        <source>Output dose 9: </source>
        <translation>Доза 9:</translation>
    </message>
    <message>
        <source>Output drain valve 1</source>
        <translation>Сливной клапан 1</translation>
    </message>
    <message>
        <source>Output drain valve 2</source>
        <translation>Сливной клапан 2</translation>
    </message>
    <message>
        <source>Output draining water 1: </source>
        <translation>Слив воды 1:</translation>
    </message>
    <message>
        <source>Output draining water 2: </source>
        <translation>Слив воды 2:</translation>
    </message>
    <message>
        <source>Output hot water</source>
        <translation>Горячая вода</translation>
    </message>
    <message>
        <source>Output hot water: </source>
        <translation>Горячая вода:</translation>
    </message>
    <message>
        <source>Output inflate back</source>
        <translation>Наклон назад</translation>
    </message>
    <message>
        <source>Output inflate front</source>
        <translation>Наклон вперёд</translation>
    </message>
    <message>
        <source>Output lock door 1</source>
        <translation>Блокировка двери</translation>
    </message>
    <message>
        <source>Output lock door 2</source>
        <translation>Блокировка двери 2</translation>
    </message>
    <message>
        <source>Output lock door 2: </source>
        <translation>Блокировка двери 2:</translation>
    </message>
    <message>
        <source>Output lock door: </source>
        <translation>Блокировка двери:</translation>
    </message>
    <message>
        <source>Output unlock door 1</source>
        <translation>Разблокировка двери</translation>
    </message>
    <message>
        <source>Output unlock door 2</source>
        <translation>Разблокировка двери 2</translation>
    </message>
    <message>
        <source>Output unlock door 2: </source>
        <translation>Разблокировка двери 2:</translation>
    </message>
    <message>
        <source>Output unlock door: </source>
        <translation>Разблокировка двери:</translation>
    </message>
    <message>
        <source>Output variator direction</source>
        <translation>Инвертор - направление</translation>
    </message>
    <message>
        <source>Output variator direction: </source>
        <translation>Инвертор - направление:</translation>
    </message>
    <message>
        <source>Output variator move</source>
        <translation>Инвертор - пуск/стоп</translation>
    </message>
    <message>
        <source>Output variator: </source>
        <translation>Инвертор - пуск/стоп:</translation>
    </message>
    <message>
        <source>Output warming</source>
        <translation>Нагрев</translation>
    </message>
    <message>
        <source>Output warming: </source>
        <translation>Нагрев:</translation>
    </message>
    <message>
        <source>Positioning error</source>
        <translation>Ошибка позиционирования</translation>
    </message>
    <message>
        <source>Power failure error</source>
        <translation>Ошибка: сбой питания</translation>
    </message>
    <message>
        <source>Pressure sensor error</source>
        <translation>Ошибка датчика давления</translation>
    </message>
    <message>
        <source>Print Historical data</source>
        <translation>Печать статистики</translation>
    </message>
    <message>
        <source>RABC Chart:

</source>
        <translation>График RABC:</translation>
    </message>
    <message>
        <source>RABC Records table:

</source>
        <translation>Таблица записей RABC:</translation>
    </message>
    <message>
        <source>RABC file (*.rabc)</source>
        <translation>Файл RABC (*.rabc)</translation>
    </message>
    <message>
        <source>RABC files (*.rabc)</source>
        <translation>Файлы RABC (*.rabc)</translation>
    </message>
    <message>
        <source>Sanitary</source>
        <translation>Санитарный</translation>
    </message>
    <message>
        <source>Select a Historical File</source>
        <translation>Выберите файл статистики</translation>
    </message>
    <message>
        <source>Select a RABC File</source>
        <translation>Выберите файл RABC</translation>
    </message>
    <message>
        <source>Self Service</source>
        <translation>Самообслуживание</translation>
    </message>
    <message>
        <source>Software version: </source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Spinning working time accumulated</source>
        <translation>Накопленное время отжима</translation>
    </message>
    <message>
        <source>Start date: </source>
        <translation>Дата начала:</translation>
    </message>
    <message>
        <source>T1 empty error</source>
        <translation>Ошибка: T1 пуст</translation>
    </message>
    <message>
        <source>T1 full error</source>
        <translation>Ошибка: T1 переполнен</translation>
    </message>
    <message>
        <source>T2 empty error</source>
        <translation>Ошибка: T2 пуст</translation>
    </message>
    <message>
        <source>T2 full error</source>
        <translation>Ошибка: T2 переполнен</translation>
    </message>
    <message>
        <source>T3 empty error</source>
        <translation>Ошибка: T3 пуст</translation>
    </message>
    <message>
        <source>T3 full error</source>
        <translation>Ошибка: T3 переполнен</translation>
    </message>
    <message>
        <source>Thermal motor error</source>
        <translation>Ошибка тепловой защиты двигателя</translation>
    </message>
    <message>
        <source>Time2:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Total working time accumulated</source>
        <translation>Общее накопленное время работы</translation>
    </message>
    <message>
        <source>Transfer error</source>
        <translation>Ошибка передачи</translation>
    </message>
    <message>
        <source>Unbalance error</source>
        <translation>Ошибка дисбаланса</translation>
    </message>
    <message>
        <source>VAPOR</source>
        <translation>ПАР</translation>
    </message>
    <message>
        <source>Warm clothes error</source>
        <translation>Ошибка: горячее бельё</translation>
    </message>
    <message>
        <source>Warming error</source>
        <translation>Ошибка нагрева</translation>
    </message>
    <message>
        <source>Warming type: Electric
</source>
        <translation>Тип нагрева: электрический</translation>
    </message>
    <message>
        <source>Warming type: Hot water
</source>
        <translation>Тип нагрева: горячая вода</translation>
    </message>
    <message>
        <source>Warming type: Vapor
</source>
        <translation>Тип нагрева: пар</translation>
    </message>
    <message>
        <source>Washing Machine Historical Information

</source>
        <translation>Статистика стиральной машины</translation>
    </message>
    <message>
        <source>Washing Machine Model: </source>
        <translation>Модель стиральной машины:</translation>
    </message>
    <message>
        <source>Washing Machine Serial Number: </source>
        <translation>Серийный номер стиральной машины:</translation>
    </message>
    <message>
        <source>Washing Machine in Self Service mode
</source>
        <translation>Машина в режиме самообслуживания</translation>
    </message>
    <message>
        <source>Washing Machine not in Self Service mode
</source>
        <translation>Машина не в режиме самообслуживания</translation>
    </message>
    <message>
        <source>Washing working time accumulated</source>
        <translation>Накопленное время стирки</translation>
    </message>
    <message>
        <source>Weight error</source>
        <translation>Ошибка веса</translation>
    </message>
    <message>
        <source>Working time spinning: </source>
        <translation>Время работы на отжиме:</translation>
    </message>
    <message>
        <source>Working time washing: </source>
        <translation>Время работы на стирке:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source> characters remaining</source>
        <translation>символов осталось</translation>
    </message>
    <message>
        <source>Config file (*.cfg)</source>
        <translation>Файл конфигурации (*.cfg)</translation>
    </message>
    <message>
        <source>Config files (*.cfg)</source>
        <translation>Файлы конфигурации (*.cfg)</translation>
    </message>
    <message>
        <source>Price plan (*.plan)</source>
        <translation>Тарифный план (*.plan)</translation>
    </message>
    <message>
        <source>Price plans (*.plan)</source>
        <translation>Тарифные планы (*.plan)</translation>
    </message>
    <message>
        <source>Select a Configuration File</source>
        <translation>Выберите файл конфигурации</translation>
    </message>
    <message>
        <source>Select a Price Plan File</source>
        <translation>Выберите файл тарифного плана</translation>
    </message>
    <message>
        <source>The initial date must be before the end date!</source>
        <translation>Начальная дата должна быть раньше конечной!</translation>
    </message>
    <message>
        <source>There are unsaved changes, do you wish to continue?</source>
        <translation>Есть несохранённые изменения. Продолжить?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>The file could not be read in full.</source>
        <translation>Не удалось полностью прочитать файл.</translation>
    </message>
    <message>
        <source>The file could not be saved.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
</context>
</TS>
