<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Клеточные поля: игра «Жизнь», гравитационный автомат и потенциальное поле.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окна: ru (русский) или en (английский).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле (.ov) или образец Life (.lif, .rle, .cells), загружаемый при запуске.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: ожидается ru или en.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryText</name>
    <message>
        <source>Шаг:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Популяция:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рождаемость и Смертность за шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарождение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смерть:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стационар:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane - Orvane &quot;ЖИЗНЬ&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane - Orvane &quot;ГРАВИТАЦИЯ&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane - Orvane &quot;ПОТЕНЦИАЛЬНОЕ ПОЛЕ&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Старт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Стоп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЖДИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ввод Гравитационной постоянной</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите Цвет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масса не может быть нулевой. Масса:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость по оси X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость по оси Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы Orvane (*.ov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образцы Life 1.05 и 1.06 (*.lif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образцы RLE (*.rle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образцы в виде текста (*.cells)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рисунки SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Анимация GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Популяция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рождаемость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смертность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Составные объекты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг прерван</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Окно закрывается: шаг прерван</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установке некого спросить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле нет заголовка RLE «x = ширина, y = высота»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный заголовок RLE, ожидается «x = ширина, y = высота»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный счётчик повторов в RLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидались два целых числа «x y» (Life 1.06)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка образца вышла за пределы поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>номер шага</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>время</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число тел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>цвет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>масса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось построить изображение PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось построить анимацию GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энер: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имп.: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Популяция (шт.): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Составнх объектов (шт.): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рождаемость (шт.): %1, смертность (шт.): %2, прирост (шт.): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарождение (шаг.): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смерть (шаг.): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стационар (шаг.): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane - файл %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запрос данных для точки %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно памяти для загрузки файла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно памяти для записи файла %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недостаточно памяти для поля %1 x %2 ячеек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер поля должен быть положительным: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 x %2 не поместится в память: ему нужно %3 МиБ, а полю можно отдать %4 МиБ (половину доступной памяти); наибольшее квадратное поле сейчас — %5 x %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Символ &apos;%1&apos; нельзя сохранить в кодировке Windows-1251</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: файл только для чтения, он не заменён</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с кодом %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимый знак %1 в RLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недопустимый знак %1 в образце, допустимы «.», «O» и «*»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>образец не помещается на поле: сторона поля не может быть больше %1 ячеек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Образец не помещается на поле: ему нужно поле %1 x %2 ячеек, а сторона поля не может быть больше %3 ячеек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Правило образца %1 отличается от правил игры «Жизнь»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл кончился раньше времени: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный размер поля в файле: %1 x %2 (оба числа должны быть положительными)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>блок %1 оборван в строке поля %2 из %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет строки %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тело %1 из %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тело %1 («%2», запись со строки %3) имеет нулевую массу (строка %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изображение %1 x %2 пикселей не может быть записано в PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кадр анимации %1 x %2 пикселей больше допустимого: сторона кадра не может быть больше %3 пикселей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В SVG записываются только поля не больше %1 ячеек (например, 256 x 256), а в этом поле %2 x %3; запишите его в PNG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TfmAbout</name>
    <message>
        <source>Orvane
клеточные поля
версия 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Программа Orvane — это оболочка, контейнер для полей разных видов.&lt;/p&gt;&lt;p&gt;В программе реализованы следующие виды полей:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Игра «ЖИЗНЬ» (её описание легко найти в интернете).&lt;/li&gt;&lt;li&gt;Поле гравитации: каждая клетка действует на двух своих соседей по вертикали как логическое И и логическое ИЛИ.&lt;/li&gt;&lt;li&gt;Потенциальное поле (поле тяготения или электромагнитное поле).&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;br&gt;Действия:&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Мышью, удерживая её кнопку нажатой, можно рисовать в клетках поля.&lt;/li&gt;&lt;li&gt;«Шаг» — один ход игры в поле по правилам выбранного вида поля.&lt;/li&gt;&lt;li&gt;«Старт|Стоп» — ходы один за другим без конца и их остановка.&lt;/li&gt;&lt;li&gt;«Показывать каждые (шаг)» — через сколько шагов результат выводится на экран. Чем больше значение, тем быстрее работает программа, так как она не тратит время на рисование.&lt;/li&gt;&lt;li&gt;«Задержка (мс)» — сколько ждать между шагами, в миллисекундах.&lt;/li&gt;&lt;li&gt;«Очистить» — очищает поле.&lt;/li&gt;&lt;li&gt;«Обсыпать» — случайно, с равными шансами, заполняет или очищает каждую клетку поля.&lt;/li&gt;&lt;li&gt;«Вакуум» — случайное рождение элемента в любом месте поля за один шаг.&lt;/li&gt;&lt;li&gt;«Настройка», «Жизнь» — выбор игры «Жизнь».&lt;/li&gt;&lt;li&gt;«Настройка», «Гравитация» — выбор поля гравитации.&lt;/li&gt;&lt;li&gt;«Настройка», «Размер поля» — количество клеток по вертикали и по горизонтали (не больше 1000).&lt;/li&gt;&lt;li&gt;Пункт меню «Файл», «Сохранить» — сохраняет поле в текстовый файл с расширением .ov.&lt;/li&gt;&lt;li&gt;Пункт меню «Файл», «Загрузить» — загружает поле из такого текстового файла; готовые файлы лежат в подпапке «Фигуры».&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;br&gt;Примечание: поле склеено по краям, кроме потенциального поля.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе &quot;Orvane&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TfmAskBeginVal</name>
    <message>
        <source>Запрос данных для точки </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для &amp;всех</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.
Имя может состоять из русских и латинских букв, цифр и обычных знаков.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TfmFieldLength</name>
    <message>
        <source>Размер поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество ячеек (шт.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер ячейки (in pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер ячейки или количество ячеек должен быть положительным целым числом.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер ячейки не может быть больше %1 пикселей.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TfmOrvane</name>
    <message>
        <source>Закрытие после конца шага…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тела: %v из %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подшаг %v из %m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Очистить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О&amp;бсыпать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вакуум</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Размер поля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О &amp;программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>От&amp;менить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вер&amp;нуть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Потенциальное поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Жизнь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Гравитация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;изображение…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать &amp;анимацию…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;данные графика…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изображение &amp;графика…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Последние файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Розыгрыш</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Настройка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать каждые (шаг):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка (мс):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать анимацию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись анимации остановлена: файл достиг предела в %1 МиБ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить данные графика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить изображение графика</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» уже существует.
Заменить его?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «%1» не найден; он убран из списка последних файлов.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
