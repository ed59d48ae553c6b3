<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Клеточные поля: игра «Жизнь», гравитационный автомат и потенциальное поле.</source>
        <translation>Cell fields: the Game of Life, a gravity automaton and a potential field.</translation>
    </message>
    <message>
        <source>Язык окна: ru (русский) или en (английский).</source>
        <translation>The window&apos;s language: ru (Russian) or en (English).</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Displays the version.</translation>
    </message>
    <message>
        <source>Поле (.ov) или образец Life (.lif, .rle, .cells), загружаемый при запуске.</source>
        <translation>A board (.ov) or a Life pattern (.lif, .rle, .cells) to load at start-up.</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: ожидается ru или en.</source>
        <translation>Unknown language &quot;%1&quot;: expected ru or en.</translation>
    </message>
</context>
<context>
    <name>action.load</name>
    <message>
        <source>&amp;Загрузить</source>
        <translation>&amp;Load</translation>
    </message>
</context>
<context>
    <name>action.start</name>
    <message>
        <source>&amp;Старт</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>action.step</name>
    <message>
        <source>&amp;Шаг</source>
        <translation>S&amp;tep</translation>
    </message>
</context>
<context>
    <name>action.stop</name>
    <message>
        <source>&amp;Стоп</source>
        <translation>&amp;Stop</translation>
    </message>
</context>
<context>
    <name>action.wait</name>
    <message>
        <source>ЖДИ</source>
        <translation>WAIT</translation>
    </message>
</context>
<context>
    <name>board.beyond_memory</name>
    <message>
        <source>Поле %1 x %2 не поместится в память: ему нужно %3 МиБ, а полю можно отдать %4 МиБ (половину доступной памяти); наибольшее квадратное поле сейчас — %5 x %5</source>
        <translation>A board of %1 x %2 will not fit in memory: it needs %3 MiB, and a board may take %4 MiB (half the memory available); the largest square board now is %5 x %5</translation>
    </message>
</context>
<context>
    <name>board.no_memory</name>
    <message>
        <source>Недостаточно памяти для поля %1 x %2 ячеек</source>
        <translation>Not enough memory for a board of %1 x %2 cells</translation>
    </message>
</context>
<context>
    <name>board.size_not_positive</name>
    <message>
        <source>Размер поля должен быть положительным: %1 x %2</source>
        <translation>The board&apos;s size must be positive: %1 x %2</translation>
    </message>
</context>
<context>
    <name>board_file.bad_size</name>
    <message>
        <source>Неверный размер поля в файле: %1 x %2 (оба числа должны быть положительными)</source>
        <translation>Bad board size in the file: %1 x %2 (both numbers must be positive)</translation>
    </message>
</context>
<context>
    <name>board_file.body_part</name>
    <message>
        <source>тело %1 из %2: %3</source>
        <translation>body %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>board_file.ended_early</name>
    <message>
        <source>Файл кончился раньше времени: %1</source>
        <translation>The file ended too early: %1</translation>
    </message>
</context>
<context>
    <name>board_file.layer_broken_off</name>
    <message>
        <source>блок %1 оборван в строке поля %2 из %3</source>
        <translation>block %1 breaks off in board row %2 of %3</translation>
    </message>
</context>
<context>
    <name>board_file.missing_line</name>
    <message>
        <source>нет строки %1 (%2)</source>
        <translation>no line %1 (%2)</translation>
    </message>
</context>
<context>
    <name>board_file.part.body_count</name>
    <message>
        <source>число тел</source>
        <translation>number of bodies</translation>
    </message>
</context>
<context>
    <name>board_file.part.color</name>
    <message>
        <source>цвет</source>
        <translation>colour</translation>
    </message>
</context>
<context>
    <name>board_file.part.mass</name>
    <message>
        <source>масса</source>
        <translation>mass</translation>
    </message>
</context>
<context>
    <name>board_file.part.name</name>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
</context>
<context>
    <name>board_file.part.step_no</name>
    <message>
        <source>номер шага</source>
        <translation>step number</translation>
    </message>
</context>
<context>
    <name>board_file.part.time</name>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
</context>
<context>
    <name>board_file.zero_mass</name>
    <message>
        <source>Тело %1 («%2», запись со строки %3) имеет нулевую массу (строка %4)</source>
        <translation>Body %1 (&quot;%2&quot;, record from line %3) has a zero mass (line %4)</translation>
    </message>
</context>
<context>
    <name>caption.file</name>
    <message>
        <source>Orvane - файл %1</source>
        <translation>Orvane - file %1</translation>
    </message>
</context>
<context>
    <name>caption.gravity</name>
    <message>
        <source>Orvane - Orvane &quot;ГРАВИТАЦИЯ&quot;</source>
        <translation>Orvane - Orvane &quot;GRAVITY&quot;</translation>
    </message>
</context>
<context>
    <name>caption.life</name>
    <message>
        <source>Orvane - Orvane &quot;ЖИЗНЬ&quot;</source>
        <translation>Orvane - Orvane &quot;LIFE&quot;</translation>
    </message>
</context>
<context>
    <name>caption.potential</name>
    <message>
        <source>Orvane - Orvane &quot;ПОТЕНЦИАЛЬНОЕ ПОЛЕ&quot;</source>
        <translation>Orvane - Orvane &quot;POTENTIAL FIELD&quot;</translation>
    </message>
</context>
<context>
    <name>chart.births</name>
    <message>
        <source>Рождаемость</source>
        <translation>Births</translation>
    </message>
</context>
<context>
    <name>chart.clusters</name>
    <message>
        <source>Составные объекты</source>
        <translation>Clusters</translation>
    </message>
</context>
<context>
    <name>chart.deaths</name>
    <message>
        <source>Смертность</source>
        <translation>Deaths</translation>
    </message>
</context>
<context>
    <name>chart.energy</name>
    <message>
        <source>Энергия</source>
        <translation>Energy</translation>
    </message>
</context>
<context>
    <name>chart.momentum</name>
    <message>
        <source>Импульс</source>
        <translation>Momentum</translation>
    </message>
</context>
<context>
    <name>chart.population</name>
    <message>
        <source>Популяция</source>
        <translation>Population</translation>
    </message>
</context>
<context>
    <name>chart.step</name>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>chart.time</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>error.division_by_zero</name>
    <message>
        <source>Division by zero</source>
        <translation>Division by zero</translation>
    </message>
</context>
<context>
    <name>error.no_cp1251_conversion</name>
    <message>
        <source>Windows-1251 conversion unavailable</source>
        <translation>Windows-1251 conversion unavailable</translation>
    </message>
</context>
<context>
    <name>error.no_memory</name>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Not enough memory</translation>
    </message>
</context>
<context>
    <name>error.not_cp1251</name>
    <message>
        <source>Символ &apos;%1&apos; нельзя сохранить в кодировке Windows-1251</source>
        <translation>The character &apos;%1&apos; cannot be kept in the Windows-1251 encoding</translation>
    </message>
</context>
<context>
    <name>error.not_float</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>error.not_integer</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>error.step_cancelled</name>
    <message>
        <source>Шаг прерван</source>
        <translation>The step was given up</translation>
    </message>
</context>
<context>
    <name>file.kind.block_device</name>
    <message>
        <source>блочное устройство</source>
        <translation>a block device</translation>
    </message>
</context>
<context>
    <name>file.kind.char_device</name>
    <message>
        <source>символьное устройство</source>
        <translation>a character device</translation>
    </message>
</context>
<context>
    <name>file.kind.folder</name>
    <message>
        <source>каталог</source>
        <translation>a folder</translation>
    </message>
</context>
<context>
    <name>file.kind.pipe</name>
    <message>
        <source>канал</source>
        <translation>a pipe</translation>
    </message>
</context>
<context>
    <name>file.kind.socket</name>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
</context>
<context>
    <name>file.load_no_memory</name>
    <message>
        <source>Недостаточно памяти для загрузки файла %1</source>
        <translation>Not enough memory to load the file %1</translation>
    </message>
</context>
<context>
    <name>file.more_data</name>
    <message>
        <source>данных больше, чем можно прочитать (%1)</source>
        <translation>there is more data than can be read (%1)</translation>
    </message>
</context>
<context>
    <name>file.not_regular</name>
    <message>
        <source>это не обычный файл (%1)</source>
        <translation>it is not a regular file (%1)</translation>
    </message>
</context>
<context>
    <name>file.open_failed</name>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
</context>
<context>
    <name>file.read_failed</name>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
</context>
<context>
    <name>file.read_only</name>
    <message>
        <source>файл только для чтения, он не заменён</source>
        <translation>the file is read-only and was not replaced</translation>
    </message>
</context>
<context>
    <name>file.size.bytes</name>
    <message>
        <source>%1 байт</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>file.size.mib</name>
    <message>
        <source>%1 МиБ</source>
        <translation>%1 MiB</translation>
    </message>
</context>
<context>
    <name>file.too_large</name>
    <message>
        <source>файл слишком велик (%1), прочитать можно не больше %2</source>
        <translation>the file is too large (%1); at most %2 can be read</translation>
    </message>
</context>
<context>
    <name>file.write_failed</name>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>file.write_no_memory</name>
    <message>
        <source>Недостаточно памяти для записи файла %1</source>
        <translation>Not enough memory to write the file %1</translation>
    </message>
</context>
<context>
    <name>filter.board</name>
    <message>
        <source>Файлы Orvane (*.ov)</source>
        <translation>Orvane files (*.ov)</translation>
    </message>
</context>
<context>
    <name>filter.cells</name>
    <message>
        <source>Образцы в виде текста (*.cells)</source>
        <translation>Plain text patterns (*.cells)</translation>
    </message>
</context>
<context>
    <name>filter.gif</name>
    <message>
        <source>Анимация GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
</context>
<context>
    <name>filter.life</name>
    <message>
        <source>Образцы Life 1.05 и 1.06 (*.lif)</source>
        <translation>Life 1.05 and 1.06 patterns (*.lif)</translation>
    </message>
</context>
<context>
    <name>filter.png</name>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
</context>
<context>
    <name>filter.rle</name>
    <message>
        <source>Образцы RLE (*.rle)</source>
        <translation>RLE patterns (*.rle)</translation>
    </message>
</context>
<context>
    <name>filter.svg</name>
    <message>
        <source>Рисунки SVG (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
</context>
<context>
    <name>life_rule.bad_char</name>
    <message>
        <source>на месте %1 не может стоять «%2»</source>
        <translation>&quot;%2&quot; cannot stand at position %1</translation>
    </message>
</context>
<context>
    <name>life_rule.count_beyond_neighbourhood</name>
    <message>
        <source>на месте %1 число соседей %2, а в этой окрестности их не больше %3</source>
        <translation>position %1 has %2 neighbours, and this neighbourhood has at most %3</translation>
    </message>
</context>
<context>
    <name>life_rule.empty</name>
    <message>
        <source>текст пуст</source>
        <translation>the text is empty</translation>
    </message>
</context>
<context>
    <name>life_rule.family_unsupported</name>
    <message>
        <source>правила вида %1 не поддерживаются</source>
        <translation>rules of the %1 kind are not supported</translation>
    </message>
</context>
<context>
    <name>life_rule.generations_birth_zero</name>
    <message>
        <source>на месте %1 рождение при 0 соседях, а в правилах Generations его не бывает</source>
        <translation>position %1 gives birth on 0 neighbours, which Generations rules never do</translation>
    </message>
</context>
<context>
    <name>life_rule.grid_not_torus</name>
    <message>
        <source>из ограниченных полей поддерживается только тор (:T), а не «:%1»</source>
        <translation>of the bounded grids only the torus (:T) is supported, not &quot;:%1&quot;</translation>
    </message>
</context>
<context>
    <name>life_rule.letter_not_for_count</name>
    <message>
        <source>на месте %1 буква «%2» не может стоять после числа соседей %3</source>
        <translation>the letter &quot;%2&quot; at position %1 cannot follow the neighbour count %3</translation>
    </message>
</context>
<context>
    <name>life_rule.letters_need_moore</name>
    <message>
        <source>буквы расположения соседей бывают только в окрестности Мура, без V и H</source>
        <translation>letters for the layout of the neighbours exist only in the Moore neighbourhood, without V or H</translation>
    </message>
</context>
<context>
    <name>life_rule.map_length</name>
    <message>
        <source>после MAP %1 знаков base64, а нужно 6, 22 или 86</source>
        <translation>MAP is followed by %1 base64 characters, and it needs 6, 22 or 86</translation>
    </message>
</context>
<context>
    <name>life_rule.no_slash</name>
    <message>
        <source>нет «/» между выживанием и рождением</source>
        <translation>there is no &quot;/&quot; between survival and birth</translation>
    </message>
</context>
<context>
    <name>life_rule.states_out_of_range</name>
    <message>
        <source>число состояний %1 не от 2 до %2</source>
        <translation>the number of states %1 is not from 2 to %2</translation>
    </message>
</context>
<context>
    <name>life_rule.torus_no_side</name>
    <message>
        <source>после «:T» нет размера тора</source>
        <translation>there is no torus size after &quot;:T&quot;</translation>
    </message>
</context>
<context>
    <name>life_rule.torus_side_out_of_range</name>
    <message>
        <source>сторона тора %1 не от 1 до %2</source>
        <translation>the torus side %1 is not from 1 to %2</translation>
    </message>
</context>
<context>
    <name>life_rule.unreadable</name>
    <message>
        <source>«%1» не правило игры «Жизнь» (вида B3/S23 или 23/3): %2</source>
        <translation>&quot;%1&quot; is not a rule of the Game of Life (written as B3/S23 or 23/3): %2</translation>
    </message>
</context>
<context>
    <name>menu.kind.gravity</name>
    <message>
        <source>&amp;Гравитация</source>
        <translation>&amp;Gravity</translation>
    </message>
</context>
<context>
    <name>menu.kind.life</name>
    <message>
        <source>&amp;Жизнь</source>
        <translation>&amp;Life</translation>
    </message>
</context>
<context>
    <name>menu.kind.potential</name>
    <message>
        <source>&amp;Потенциальное поле</source>
        <translation>&amp;Potential field</translation>
    </message>
</context>
<context>
    <name>orvane::TBoardSelection</name>
    <message>
        <source>Выделение: %1 × %2</source>
        <translation>Selection: %1 × %2</translation>
    </message>
</context>
<context>
    <name>orvane::TEditMenu</name>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Вы&amp;резать</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Вст&amp;авить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Выделить &amp;всё</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Снять выделение</source>
        <translation>Remove the &amp;selection</translation>
    </message>
    <message>
        <source>Повернуть по &amp;часовой</source>
        <translation>Rotate c&amp;lockwise</translation>
    </message>
    <message>
        <source>Повернуть &amp;против часовой</source>
        <translation>Rotate a&amp;nticlockwise</translation>
    </message>
    <message>
        <source>Отразить по &amp;горизонтали</source>
        <translation>Flip &amp;horizontally</translation>
    </message>
    <message>
        <source>Отразить по в&amp;ертикали</source>
        <translation>Flip &amp;vertically</translation>
    </message>
    <message>
        <source>Поле нельзя изменить, пока загружается файл.</source>
        <translation>The board cannot be changed while a file is loading.</translation>
    </message>
    <message>
        <source>Повёрнутое выделение не помещается на поле.</source>
        <translation>The turned selection does not fit on the board.</translation>
    </message>
    <message>
        <source>Сократить вы&amp;деление</source>
        <translation>Shrin&amp;k selection</translation>
    </message>
</context>
<context>
    <name>orvane::TExamplesMenu</name>
    <message>
        <source>Глайдер</source>
        <translation>Glider</translation>
    </message>
    <message>
        <source>Наименьший космический корабль: клетка по диагонали за четыре поколения (Ричард Гай, 1970)</source>
        <translation>The smallest spaceship: one cell diagonally every four generations (Richard K. Guy, 1970)</translation>
    </message>
    <message>
        <source>Лёгкий космический корабль</source>
        <translation>Lightweight spaceship</translation>
    </message>
    <message>
        <source>Наименьший корабль, летящий по прямой: две клетки за четыре поколения (Джон Конвей, 1970)</source>
        <translation>The smallest orthogonal spaceship: two cells every four generations (John Conway, 1970)</translation>
    </message>
    <message>
        <source>Ружьё Госпера</source>
        <translation>Gosper glider gun</translation>
    </message>
    <message>
        <source>Первое найденное ружьё: новый глайдер каждые 30 поколений (Билл Госпер, 1970)</source>
        <translation>The first gun found: a new glider every 30 generations (Bill Gosper, 1970)</translation>
    </message>
    <message>
        <source>Пульсар</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Осциллятор периода 3, самый частый среди осцилляторов его размера (Джон Конвей, 1970)</source>
        <translation>An oscillator of period 3, the most common one of its size (John Conway, 1970)</translation>
    </message>
    <message>
        <source>R-пентамино</source>
        <translation>R-pentomino</translation>
    </message>
    <message>
        <source>Пять клеток, которые на бесконечной плоскости успокаиваются лишь через 1103 поколения (Джон Конвей, 1969)</source>
        <translation>Five cells that take 1103 generations to settle on an unbounded plane (John Conway, 1969)</translation>
    </message>
    <message>
        <source>Желудь</source>
        <translation>Acorn</translation>
    </message>
    <message>
        <source>Семь клеток, которые на бесконечной плоскости растут 5206 поколений (Чарльз Кордерман, 1971)</source>
        <translation>Seven cells that grow for 5206 generations on an unbounded plane (Charles Corderman, 1971)</translation>
    </message>
    <message>
        <source>Паровоз</source>
        <translation>Puffer train</translation>
    </message>
    <message>
        <source>Два корабля ведут двигатель, который оставляет за собой дым и обломки (Билл Госпер, 1971)</source>
        <translation>Two spaceships escort an engine that leaves smoke and debris behind (Bill Gosper, 1971)</translation>
    </message>
    <message>
        <source>Падающие блоки</source>
        <translation>Falling blocks</translation>
    </message>
    <message>
        <source>Гравитация: блоки падают на строку за шаг и с нижнего края возвращаются наверх</source>
        <translation>Gravity: blocks fall one row a step and wrap from the bottom edge to the top</translation>
    </message>
    <message>
        <source>Два тела на орбите</source>
        <translation>Two bodies in orbit</translation>
    </message>
    <message>
        <source>Потенциальное поле: два равных тела кружат друг около друга</source>
        <translation>Potential field: two equal bodies circle each other</translation>
    </message>
    <message>
        <source>Тело и спутник</source>
        <translation>A body and its satellite</translation>
    </message>
    <message>
        <source>Потенциальное поле: лёгкий спутник обращается вокруг тяжёлого тела</source>
        <translation>Potential field: a light satellite circles a heavy body</translation>
    </message>
    <message>
        <source>Встреча скоплений</source>
        <translation>Clusters meeting</translation>
    </message>
    <message>
        <source>Потенциальное поле: два скопления сближаются, сталкиваются и слипаются</source>
        <translation>Potential field: two clusters approach, collide and stick together</translation>
    </message>
    <message>
        <source>Облако</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Потенциальное поле: рассыпанные тела стягиваются в одно место</source>
        <translation>Potential field: scattered bodies at rest fall together</translation>
    </message>
    <message>
        <source>При&amp;меры</source>
        <translation>E&amp;xamples</translation>
    </message>
</context>
<context>
    <name>orvane::TViewNavigation</name>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Всё поле</source>
        <translation>&amp;Whole board</translation>
    </message>
    <message>
        <source>К &amp;живым клеткам</source>
        <translation>To the &amp;live cells</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Chosen cell size</translation>
    </message>
</context>
<context>
    <name>orvane::TWindowBridge</name>
    <message>
        <source>Окно закрывается: шаг прерван</source>
        <translation>The window is closing: the step was given up</translation>
    </message>
</context>
<context>
    <name>orvane::TfmAbout</name>
    <message>
        <source>Orvane
клеточные поля
версия 1.0</source>
        <translation>Orvane
cell fields
version 1.0</translation>
    </message>
    <message>
        <source>&lt;p&gt;Программа Orvane — это оболочка, контейнер для полей разных видов.&lt;/p&gt;&lt;p&gt;В программе реализованы следующие виды полей:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Игра «ЖИЗНЬ» (её описание легко найти в интернете).&lt;/li&gt;&lt;li&gt;Поле гравитации: каждая клетка действует на двух своих соседей по вертикали как логическое И и логическое ИЛИ.&lt;/li&gt;&lt;li&gt;Потенциальное поле (поле тяготения или электромагнитное поле).&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;br&gt;Действия:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Мышью, удерживая её кнопку нажатой, можно рисовать в клетках поля.&lt;/li&gt;&lt;li&gt;«Шаг» — один ход игры в поле по правилам выбранного вида поля.&lt;/li&gt;&lt;li&gt;«Старт|Стоп» — ходы один за другим без конца и их остановка.&lt;/li&gt;&lt;li&gt;«Показывать каждые (шаг)» — через сколько шагов результат выводится на экран. Чем больше значение, тем быстрее работает программа, так как она не тратит время на рисование.&lt;/li&gt;&lt;li&gt;«Задержка (мс)» — сколько ждать между шагами, в миллисекундах.&lt;/li&gt;&lt;li&gt;«Очистить» — очищает поле.&lt;/li&gt;&lt;li&gt;«Обсыпать» — случайно, с равными шансами, заполняет или очищает каждую клетку поля.&lt;/li&gt;&lt;li&gt;«Вакуум» — случайное рождение элемента в любом месте поля за один шаг.&lt;/li&gt;&lt;li&gt;«Настройка», «Жизнь» — выбор игры «Жизнь».&lt;/li&gt;&lt;li&gt;«Настройка», «Гравитация» — выбор поля гравитации.&lt;/li&gt;&lt;li&gt;«Настройка», «Размер поля» — количество клеток по вертикали и по горизонтали (не больше 1000).&lt;/li&gt;&lt;li&gt;Пункт меню «Файл», «Сохранить» — сохраняет поле в текстовый файл с расширением .ov.&lt;/li&gt;&lt;li&gt;Пункт меню «Файл», «Загрузить» — загружает поле из такого текстового файла; готовые файлы лежат в подпапке «Фигуры».&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;br&gt;Примечание: поле склеено по краям, кроме потенциального поля.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Orvane is a shell, a container for fields of different kinds.&lt;/p&gt;&lt;p&gt;The program has these kinds of fields:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;The Game of &quot;LIFE&quot; (its description is easy to find on the internet).&lt;/li&gt;&lt;li&gt;The gravity field: every cell acts on its two vertical neighbours as a logical AND and a logical OR.&lt;/li&gt;&lt;li&gt;The potential field (a field of gravitation or an electromagnetic field).&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;br&gt;Actions:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;With the mouse, holding its button down, you can draw in the cells of the field.&lt;/li&gt;&lt;li&gt;&quot;Step&quot; — one move of the game on the field by the rules of the chosen kind of field.&lt;/li&gt;&lt;li&gt;&quot;Start|Stop&quot; — moves one after another without end, and stopping them.&lt;/li&gt;&lt;li&gt;&quot;Show every (steps)&quot; — after how many steps the result is drawn on the screen. The larger the value, the faster the program runs, since it spends no time on drawing.&lt;/li&gt;&lt;li&gt;&quot;Delay (ms)&quot; — how long to wait between steps, in milliseconds.&lt;/li&gt;&lt;li&gt;&quot;Clear&quot; — clears the field.&lt;/li&gt;&lt;li&gt;&quot;Spray&quot; — at random, with equal chances, fills or clears every cell of the field.&lt;/li&gt;&lt;li&gt;&quot;Vacuum&quot; — a random birth of an element anywhere on the field in one step.&lt;/li&gt;&lt;li&gt;&quot;Settings&quot;, &quot;Life&quot; — chooses the Game of Life.&lt;/li&gt;&lt;li&gt;&quot;Settings&quot;, &quot;Gravity&quot; — chooses the gravity field.&lt;/li&gt;&lt;li&gt;&quot;Settings&quot;, &quot;Field size&quot; — the number of cells vertically and horizontally (not more than 1000).&lt;/li&gt;&lt;li&gt;Menu item &quot;File&quot;, &quot;Save&quot; — saves the field to a text file with the extension .ov.&lt;/li&gt;&lt;li&gt;Menu item &quot;File&quot;, &quot;Load&quot; — loads a field from such a text file; ready-made files are in the subfolder &quot;Figures&quot;.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;br&gt;Note: the field is glued at its edges, except for the potential field.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>О программе &quot;Orvane&quot;</source>
        <translation>About &quot;Orvane&quot;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvane::TfmAskBeginVal</name>
    <message>
        <source>Запрос данных для точки </source>
        <translation>Data for the point </translation>
    </message>
    <message>
        <source>Название параметра:</source>
        <translation>Parameter name:</translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Для &amp;всех</source>
        <translation>For &amp;all</translation>
    </message>
    <message>
        <source>%1.
Имя может состоять из русских и латинских букв, цифр и обычных знаков.</source>
        <translation>%1.
A name may consist of Russian and Latin letters, digits and common signs.</translation>
    </message>
</context>
<context>
    <name>orvane::TfmFieldLength</name>
    <message>
        <source>Размер поля</source>
        <translation>Field size</translation>
    </message>
    <message>
        <source>Количество ячеек (шт.):</source>
        <translation>Number of cells:</translation>
    </message>
    <message>
        <source>Размер ячейки (in pixels):</source>
        <translation>Cell size (in pixels):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Размер ячейки или количество ячеек должен быть положительным целым числом.</source>
        <translation>The cell size and the number of cells must be positive integers.</translation>
    </message>
    <message>
        <source>Размер ячейки не может быть больше %1 пикселей.</source>
        <translation>The cell size cannot be more than %1 pixels.</translation>
    </message>
</context>
<context>
    <name>orvane::TfmLifeRule</name>
    <message>
        <source>Жизнь</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>Высокая жизнь</source>
        <translation>HighLife</translation>
    </message>
    <message>
        <source>День и ночь</source>
        <translation>Day &amp; Night</translation>
    </message>
    <message>
        <source>Семена</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Жизнь без смерти</source>
        <translation>Life without Death</translation>
    </message>
    <message>
        <source>Лабиринт</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>Репликатор</source>
        <translation>Replicator</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>Диамёба</source>
        <translation>Diamoeba</translation>
    </message>
    <message>
        <source>Морли</source>
        <translation>Morley</translation>
    </message>
    <message>
        <source>Амёба</source>
        <translation>Amoeba</translation>
    </message>
    <message>
        <source>Ассимиляция</source>
        <translation>Assimilation</translation>
    </message>
    <message>
        <source>Коралл</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Отжиг</source>
        <translation>Anneal</translation>
    </message>
    <message>
        <source>Долгая жизнь</source>
        <translation>Long Life</translation>
    </message>
    <message>
        <source>Узлы</source>
        <translation>Gnarl</translation>
    </message>
    <message>
        <source>Пешеходная жизнь</source>
        <translation>Pedestrian Life</translation>
    </message>
    <message>
        <source>Просто друзья</source>
        <translation>Just Friends</translation>
    </message>
    <message>
        <source>Т-жизнь</source>
        <translation>tlife</translation>
    </message>
    <message>
        <source>Мозг Брайана</source>
        <translation>Brian's Brain</translation>
    </message>
    <message>
        <source>Звёздные войны</source>
        <translation>Star Wars</translation>
    </message>
    <message>
        <source>Каноническая запись: %1</source>
        <translation>Canonical form: %1</translation>
    </message>
    <message>
        <source>Размер тора после «:T» не меняет размер поля.</source>
        <translation>The torus size after “:T” does not change the board's size.</translation>
    </message>
    <message>
        <source>Правило игры «Жизнь»</source>
        <translation>Life rule</translation>
    </message>
    <message>
        <source>&amp;Правило (как пишут Golly и LifeViewer):</source>
        <translation>&amp;Rule (as Golly and LifeViewer write it):</translation>
    </message>
    <message>
        <source>Известные правила</source>
        <translation>Well-known rules</translation>
    </message>
    <message>
        <source>Правило</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>orvane::TfmOrvane</name>
    <message>
        <source>Закрытие после конца шага…</source>
        <translation>Closing after the step ends…</translation>
    </message>
    <message>
        <source>Тела: %v из %m</source>
        <translation>Bodies: %v of %m</translation>
    </message>
    <message>
        <source>Подшаг %v из %m</source>
        <translation>Sub-step %v of %m</translation>
    </message>
    <message>
        <source>&amp;Очистить</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>О&amp;бсыпать</source>
        <translation>S&amp;pray</translation>
    </message>
    <message>
        <source>&amp;Вакуум</source>
        <translation>&amp;Vacuum</translation>
    </message>
    <message>
        <source>&amp;Размер поля</source>
        <translation>&amp;Field size</translation>
    </message>
    <message>
        <source>О &amp;программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>От&amp;менить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Вер&amp;нуть</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation>C&amp;hart</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Сохранить &amp;изображение…</source>
        <translation>Save &amp;image…</translation>
    </message>
    <message>
        <source>Записать &amp;анимацию…</source>
        <translation>Record &amp;animation…</translation>
    </message>
    <message>
        <source>Сохранить &amp;данные графика…</source>
        <translation>Save chart &amp;data…</translation>
    </message>
    <message>
        <source>Сохранить изображение &amp;графика…</source>
        <translation>Save chart pi&amp;cture…</translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Последние файлы</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;Розыгрыш</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation>Se&amp;ttings</translation>
    </message>
    <message>
        <source>Показывать каждые (шаг):</source>
        <translation>Show every (steps):</translation>
    </message>
    <message>
        <source>Задержка (мс):</source>
        <translation>Delay (ms):</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Записать анимацию</source>
        <translation>Record animation</translation>
    </message>
    <message>
        <source>Запись анимации остановлена: файл достиг предела в %1 МиБ.</source>
        <translation>Recording stopped: the animation reached its limit of %1 MiB.</translation>
    </message>
    <message>
        <source>Сохранить данные графика</source>
        <translation>Save chart data</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить изображение графика</source>
        <translation>Save chart picture</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует.
Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists.
Replace it?</translation>
    </message>
    <message>
        <source>Сохранить поле</source>
        <translation>Save board</translation>
    </message>
    <message>
        <source>Загрузить поле</source>
        <translation>Load board</translation>
    </message>
    <message>
        <source>Файл «%1» не найден; он убран из списка последних файлов.</source>
        <translation>The file &quot;%1&quot; was not found; it has been taken off the recent files.</translation>
    </message>
    <message>
        <source>Изображение: %v из %m строк</source>
        <translation>Image: %v of %m rows</translation>
    </message>
    <message>
        <source>Предыдущее изображение ещё записывается. Сохраните это, когда запись кончится.</source>
        <translation>The previous image is still being written. Save this one when it is done.</translation>
    </message>
    <message>
        <source>Загрузка файла: %p%</source>
        <translation>Loading the file: %p%</translation>
    </message>
    <message>
        <source>Вернуть к на&amp;чалу</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>Копирование: %p%</source>
        <translation>Copying: %p%</translation>
    </message>
    <message>
        <source>Вырезание: %p%</source>
        <translation>Cutting: %p%</translation>
    </message>
    <message>
        <source>Вставка: %p%</source>
        <translation>Pasting: %p%</translation>
    </message>
    <message>
        <source>Прав&amp;ило…</source>
        <translation>&amp;Rule…</translation>
    </message>
</context>
<context>
    <name>pattern.beyond_memory</name>
    <message>
        <source>Образец %1 x %2 ячеек не поместится в память: ему нужно %3 МиБ, а можно отдать %4 МиБ (половину доступной памяти)</source>
        <translation>The pattern of %1 x %2 cells will not fit in memory: it needs %3 MiB, and %4 MiB can be given (half of the available memory)</translation>
    </message>
</context>
<context>
    <name>pattern.char_code</name>
    <message>
        <source>с кодом %1</source>
        <translation>with code %1</translation>
    </message>
</context>
<context>
    <name>pattern.larger_than_board</name>
    <message>
        <source>Образец %1 x %2 ячеек больше поля %3 x %4 ячеек</source>
        <translation>The pattern of %1 x %2 cells is larger than the board of %3 x %4 cells</translation>
    </message>
</context>
<context>
    <name>pattern.life106.bad_line</name>
    <message>
        <source>ожидались два целых числа «x y» (Life 1.06)</source>
        <translation>expected two integers &quot;x y&quot; (Life 1.06)</translation>
    </message>
</context>
<context>
    <name>pattern.line</name>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>pattern.plain.bad_char</name>
    <message>
        <source>недопустимый знак %1 в образце, допустимы «.», «O» и «*»</source>
        <translation>character %1 is not allowed in the pattern; only &quot;.&quot;, &quot;O&quot; and &quot;*&quot; are allowed</translation>
    </message>
</context>
<context>
    <name>pattern.rle.bad_char</name>
    <message>
        <source>недопустимый знак %1 в RLE</source>
        <translation>character %1 not allowed in RLE</translation>
    </message>
</context>
<context>
    <name>pattern.rle.bad_count</name>
    <message>
        <source>неверный счётчик повторов в RLE</source>
        <translation>bad run count in RLE</translation>
    </message>
</context>
<context>
    <name>pattern.rle.bad_header</name>
    <message>
        <source>неверный заголовок RLE, ожидается «x = ширина, y = высота»</source>
        <translation>bad RLE header, expected &quot;x = width, y = height&quot;</translation>
    </message>
</context>
<context>
    <name>pattern.rle.no_header</name>
    <message>
        <source>В файле нет заголовка RLE «x = ширина, y = высота»</source>
        <translation>The file has no RLE header &quot;x = width, y = height&quot;</translation>
    </message>
</context>
<context>
    <name>pattern.side_too_long</name>
    <message>
        <source>образец не помещается на поле: сторона поля не может быть больше %1 ячеек</source>
        <translation>the pattern does not fit on a board: a board&apos;s side cannot exceed %1 cells</translation>
    </message>
</context>
<context>
    <name>pattern.text_empty</name>
    <message>
        <source>В тексте нет ни одной живой клетки</source>
        <translation>The text has no live cell</translation>
    </message>
</context>
<context>
    <name>pattern.too_large</name>
    <message>
        <source>Образец не помещается на поле: ему нужно поле %1 x %2 ячеек, а сторона поля не может быть больше %3 ячеек</source>
        <translation>The pattern does not fit on a board: it needs a board of %1 x %2 cells, and a board&apos;s side cannot exceed %3 cells</translation>
    </message>
</context>
<context>
    <name>picture.beyond_memory</name>
    <message>
        <source>Изображение %1 x %2 пикселей не поместится в память: ему нужно %3 МиБ, а изображению можно отдать %4 МиБ; %5</source>
        <translation>An image of %1 x %2 pixels does not fit in memory: it needs %3 MiB, and an image may take %4 MiB; %5</translation>
    </message>
</context>
<context>
    <name>picture.fitting_cell_size</name>
    <message>
        <source>самый большой размер клетки, который помещается: %1</source>
        <translation>the largest cell size that fits: %1</translation>
    </message>
</context>
<context>
    <name>picture.gif_error_code</name>
    <message>
        <source>код %1</source>
        <translation>code %1</translation>
    </message>
</context>
<context>
    <name>picture.gif_failed</name>
    <message>
        <source>Не удалось построить анимацию GIF: %1</source>
        <translation>Could not make the GIF animation: %1</translation>
    </message>
</context>
<context>
    <name>picture.gif_frame_too_large</name>
    <message>
        <source>Кадр анимации %1 x %2 пикселей больше допустимого: сторона кадра не может быть больше %3 пикселей</source>
        <translation>An animation frame of %1 x %2 pixels is too large: a frame&apos;s side cannot exceed %3 pixels</translation>
    </message>
</context>
<context>
    <name>picture.nothing_fits</name>
    <message>
        <source>оно не поместится даже при одном пикселе на клетку</source>
        <translation>it does not fit even at one pixel per cell</translation>
    </message>
</context>
<context>
    <name>picture.png_failed</name>
    <message>
        <source>Не удалось построить изображение PNG: %1</source>
        <translation>Could not make the PNG image: %1</translation>
    </message>
</context>
<context>
    <name>picture.png_too_large</name>
    <message>
        <source>Изображение %1 x %2 пикселей не может быть записано в PNG</source>
        <translation>An image of %1 x %2 pixels cannot be written as PNG</translation>
    </message>
</context>
<context>
    <name>picture.side_too_long</name>
    <message>
        <source>Изображение %1 x %2 пикселей не поместится в %3: сторона не может быть больше %4 пикселей; %5</source>
        <translation>An image of %1 x %2 pixels does not fit in %3: a side cannot be longer than %4 pixels; %5</translation>
    </message>
</context>
<context>
    <name>picture.svg_too_large</name>
    <message>
        <source>В SVG записываются только поля не больше %1 ячеек (например, 256 x 256), а в этом поле %2 x %3; запишите его в PNG</source>
        <translation>Only boards of at most %1 cells (such as 256 x 256) are written as SVG, and this board has %2 x %3; write it as PNG</translation>
    </message>
</context>
<context>
    <name>save.board_file_drops_rule</name>
    <message>
        <source>В файле поля (.ov) правило не хранится: правило %1 не будет сохранено, только клетки.</source>
        <translation>A board file (.ov) keeps no rule: the rule %1 will not be saved, only the cells.</translation>
    </message>
</context>
<context>
    <name>setup.gravity.caption</name>
    <message>
        <source>Ввод Гравитационной постоянной</source>
        <translation>Gravitational constant</translation>
    </message>
</context>
<context>
    <name>setup.gravity.prompt</name>
    <message>
        <source>G=</source>
        <translation>G=</translation>
    </message>
</context>
<context>
    <name>setup.no_one_to_ask</name>
    <message>
        <source>Установке некого спросить</source>
        <translation>The set-up has no one to ask</translation>
    </message>
</context>
<context>
    <name>setup.point.caption</name>
    <message>
        <source>Запрос данных для точки %1, %2</source>
        <translation>Data for the point %1, %2</translation>
    </message>
</context>
<context>
    <name>setup.point.color</name>
    <message>
        <source>Выберите Цвет</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>setup.point.mass</name>
    <message>
        <source>Масса:</source>
        <translation>Mass:</translation>
    </message>
</context>
<context>
    <name>setup.point.name</name>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>setup.point.vx</name>
    <message>
        <source>Скорость по оси X:</source>
        <translation>Velocity along X:</translation>
    </message>
</context>
<context>
    <name>setup.point.vy</name>
    <message>
        <source>Скорость по оси Y:</source>
        <translation>Velocity along Y:</translation>
    </message>
</context>
<context>
    <name>setup.point.zero_mass</name>
    <message>
        <source>Масса не может быть нулевой. Масса:</source>
        <translation>The mass cannot be zero. Mass:</translation>
    </message>
</context>
<context>
    <name>status.birth_step</name>
    <message>
        <source>Зарождение (шаг.): %1</source>
        <translation>Birth (step): %1</translation>
    </message>
</context>
<context>
    <name>status.births_deaths</name>
    <message>
        <source>Рождаемость (шт.): %1, смертность (шт.): %2, прирост (шт.): %3</source>
        <translation>Births: %1, deaths: %2, growth: %3</translation>
    </message>
</context>
<context>
    <name>status.clusters</name>
    <message>
        <source>Составнх объектов (шт.): %1</source>
        <translation>Clusters: %1</translation>
    </message>
</context>
<context>
    <name>status.death_step</name>
    <message>
        <source>Смерть (шаг.): %1</source>
        <translation>Death (step): %1</translation>
    </message>
</context>
<context>
    <name>status.energy</name>
    <message>
        <source>Энер: %1</source>
        <translation>Energy: %1</translation>
    </message>
</context>
<context>
    <name>status.momentum</name>
    <message>
        <source>Имп.: %1 %2</source>
        <translation>Mom.: %1 %2</translation>
    </message>
</context>
<context>
    <name>status.notes_joined</name>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>status.population</name>
    <message>
        <source>Популяция (шт.): %1</source>
        <translation>Population: %1</translation>
    </message>
</context>
<context>
    <name>status.rule_kept</name>
    <message>
        <source>Правило образца «%1» не выбрано: %2</source>
        <translation>The pattern&apos;s rule &quot;%1&quot; is not selected: %2</translation>
    </message>
</context>
<context>
    <name>status.rule_selected</name>
    <message>
        <source>Выбрано правило образца %1</source>
        <translation>The pattern&apos;s rule %1 is selected</translation>
    </message>
</context>
<context>
    <name>status.stationary_step</name>
    <message>
        <source>Стационар (шаг.): %1</source>
        <translation>Stationary (step): %1</translation>
    </message>
</context>
<context>
    <name>status.step</name>
    <message>
        <source>Шаг: %1</source>
        <translation>Step: %1</translation>
    </message>
</context>
<context>
    <name>status.step_of</name>
    <message>
        <source>Шаг: %1/%2</source>
        <translation>Step: %1/%2</translation>
    </message>
</context>
<context>
    <name>status.time</name>
    <message>
        <source>Время: %1</source>
        <translation>Time: %1</translation>
    </message>
</context>
<context>
    <name>status.title.birth</name>
    <message>
        <source>Зарождение:</source>
        <translation>Birth:</translation>
    </message>
</context>
<context>
    <name>status.title.births_deaths</name>
    <message>
        <source>Рождаемость и Смертность за шаг</source>
        <translation>Births and deaths per step</translation>
    </message>
</context>
<context>
    <name>status.title.death</name>
    <message>
        <source>Смерть:</source>
        <translation>Death:</translation>
    </message>
</context>
<context>
    <name>status.title.pointer</name>
    <message>
        <source>XY:</source>
        <translation>XY:</translation>
    </message>
</context>
<context>
    <name>status.title.population</name>
    <message>
        <source>Популяция:</source>
        <translation>Population:</translation>
    </message>
</context>
<context>
    <name>status.title.stationary</name>
    <message>
        <source>Стационар:</source>
        <translation>Stationary:</translation>
    </message>
</context>
<context>
    <name>status.title.step</name>
    <message>
        <source>Шаг:</source>
        <translation>Step:</translation>
    </message>
</context>
<context>
    <name>status.torus_not_taken</name>
    <message>
        <source>Размер поля %3 x %4 не изменён, хотя в файле тор %1 x %2</source>
        <translation>The board keeps its size of %3 x %4, though the file names a torus of %1 x %2</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
