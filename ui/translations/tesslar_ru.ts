<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CommandTexts</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>The path to the game directory is not set! Set it now?</source>
        <translation>Путь к директории с игрой не задан! Указать сейчас?</translation>
    </message>
    <message>
        <source>The path to the game directory is wrong! Set it now?</source>
        <translation>Путь к директории с игрой задан не верно! Указать сейчас?</translation>
    </message>
    <message>
        <source>File cannot open!</source>
        <translation>File cannot open!</translation>
    </message>
    <message>
        <source>File: &apos;%1&apos; - not found!
Create a new settings file for the track %2</source>
        <extracomment>%1 is the cop file&apos;s path, %2 the track&apos;s name.</extracomment>
        <translation>Файл: &apos;%1&apos; -  не найден!
 Создать новый файл настроек для трассы %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cop record(s) in this file cannot be shown and will be dropped by Save.</source>
        <translation>
            <numerusform>%n запись в этом файле нельзя показать, и при сохранении она будет отброшена.</numerusform>
            <numerusform>%n записи в этом файле нельзя показать, и при сохранении они будут отброшены.</numerusform>
            <numerusform>%n записей в этом файле нельзя показать, и при сохранении они будут отброшены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>%1 holds what a save will not write back as it is:</source>
        <translation>%1 содержит то, что Save не запишет обратно как есть:</translation>
    </message>
    <message>
        <source>Save will rewrite the file; the bytes it replaces are kept as a version (File › Versions…).</source>
        <translation>Save перезапишет файл; заменённые байты сохранятся как версия (File › Versions…).</translation>
    </message>
    <message>
        <source>%1 was changed by another program after it was read.</source>
        <translation>%1 был изменён другой программой после того, как его прочитали.</translation>
    </message>
    <message>
        <source>%1 was changed on disk and read again.</source>
        <translation>%1 изменён на диске и прочитан заново.</translation>
    </message>
    <message>
        <source>A copy of the file that Save replaces cannot be kept (%1). Save without it?</source>
        <translation>Не удаётся сохранить копию файла, который заменит Save (%1). Сохранить без неё?</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n cop(s)</source>
        <translation>
            <numerusform>Сохранён %1: %n машина</numerusform>
            <numerusform>Сохранён %1: %n машины</numerusform>
            <numerusform>Сохранён %1: %n машин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s) that make no whole record.</source>
        <translation>
            <numerusform>%n байт, не составляющий целой записи.</numerusform>
            <numerusform>%n байта, не составляющих целой записи.</numerusform>
            <numerusform>%n байт, не составляющих целой записи.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed %1 just before the save; its content is kept in File › Versions….</source>
        <translation>Другая программа изменила %1 перед самым сохранением; её содержимое сохранено в File › Versions….</translation>
    </message>
    <message>
        <source>Another program changed %1 just before the save; its content cannot be kept (%2) and is left in %3.</source>
        <translation>Другая программа изменила %1 перед самым сохранением; её содержимое не удаётся сохранить (%2), оно оставлено в %3.</translation>
    </message>
    <message>
        <source>Save cannot write the file: it is write-protected. File › Save Copy As… writes the track where you choose.</source>
        <translation>Save не может записать файл: он защищён от записи. File › Save Copy As… запишет трассу туда, куда вы укажете.</translation>
    </message>
    <message numerus="yes">
        <source>Its header counts %n record(s); it holds %1.</source>
        <extracomment>%n is the count the file&apos;s header gives, %1 the records the file holds.</extracomment>
        <translation>
            <numerusform>Заголовок называет записей: %n; в файле их %1.</numerusform>
            <numerusform>Заголовок называет записей: %n; в файле их %1.</numerusform>
            <numerusform>Заголовок называет записей: %n; в файле их %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no cops to paste: copy slots in Tesslar, or text with one line per cop, such as &quot;300 blue&quot;.</source>
        <translation>В буфере обмена нет машин для вставки: скопируйте слоты в Tesslar или текст, где каждая строка — одна машина, например &quot;300 blue&quot;.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard is no cop: a line is a position and a kind, such as &quot;300 blue&quot;. Nothing was pasted.</source>
        <translation>Строка %1 в буфере обмена — не машина: строка состоит из позиции и вида, например &quot;300 blue&quot;. Ничего не вставлено.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard: &quot;%2&quot; is no position. Nothing was pasted.</source>
        <translation>Строка %1 в буфере обмена: &quot;%2&quot; — не позиция. Ничего не вставлено.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard: &quot;%2&quot; is no kind (black-and-white, blue, green, light-blue, red, yellow, or a code such as 0,-1,0). Nothing was pasted.</source>
        <translation>Строка %1 в буфере обмена: &quot;%2&quot; — не вид машины (black-and-white, blue, green, light-blue, red, yellow или код вроде 0,-1,0). Ничего не вставлено.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard: position %2 is in no slot. Nothing was pasted.</source>
        <translation>Строка %1 в буфере обмена: позиция %2 не попадает ни в один слот. Ничего не вставлено.</translation>
    </message>
    <message>
        <source>Line %1 of the clipboard puts a cop into the slot of line %2&apos;s cop. Nothing was pasted.</source>
        <extracomment>%2 is the number of an earlier line.</extracomment>
        <translation>Строка %1 в буфере обмена ставит машину в слот, уже занятый машиной из строки %2. Ничего не вставлено.</translation>
    </message>
    <message>
        <source>The cops do not fit into %1 from %2 on: the cop at %3 would land outside its slots. Nothing was pasted.</source>
        <extracomment>%1 is the track&apos;s name, %2 the position of the slot the paste starts at, %3 a cop&apos;s position.</extracomment>
        <translation>Машины не помещаются в трассу %1 начиная с %2: машина с позицией %3 оказалась бы вне её слотов. Ничего не вставлено.</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Editor of cop placements</source>
        <translation>Редактор расстановки полиции</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormSetDir</name>
    <message>
        <source>Set Dir</source>
        <translation>Set Dir</translation>
    </message>
    <message>
        <source>Specify the path to the game directory</source>
        <translation>Укажите путь к директории с игрой</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFormTesslar</name>
    <message>
        <source> &amp;File </source>
        <translation> &amp;File </translation>
    </message>
    <message>
        <source> Set&amp;Dir</source>
        <translation> Set&amp;Dir</translation>
    </message>
    <message>
        <source> &amp;Reset</source>
        <translation> &amp;Reset</translation>
    </message>
    <message>
        <source> &amp;Save </source>
        <translation> &amp;Save </translation>
    </message>
    <message>
        <source> &amp;Exit</source>
        <translation> &amp;Exit</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation> &amp;Help</translation>
    </message>
    <message>
        <source> &amp;About</source>
        <translation> &amp;About</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Exit  </source>
        <translation>Exit  </translation>
    </message>
    <message>
        <source>Informations:</source>
        <translation>Informations:</translation>
    </message>
</context>
<context>
    <name>UiTexts</name>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>Не удаётся открыть папку %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Type or paste a folder (~ is your home folder) and press Enter to open it (Ctrl+L). A folder dropped on this window opens too.</source>
        <translation>Введите или вставьте папку (~ — ваша домашняя папка) и нажмите Enter, чтобы открыть её (Ctrl+L). Папка, перетащенная в это окно, тоже открывается.</translation>
    </message>
    <message>
        <source>This folder holds the game&apos;s cop files.</source>
        <translation>В этой папке есть файлы полиции игры.</translation>
    </message>
    <message>
        <source>No gamedata/track/cops folder here.</source>
        <translation>Здесь нет папки gamedata/track/cops.</translation>
    </message>
    <message>
        <source>home folder</source>
        <translation>домашняя папка</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Steam library</source>
        <translation>библиотека Steam</translation>
    </message>
    <message>
        <source>Proton</source>
        <translation>Proton</translation>
    </message>
    <message>
        <source>Lutris</source>
        <translation>Lutris</translation>
    </message>
    <message>
        <source>Bottles</source>
        <translation>Bottles</translation>
    </message>
    <message>
        <source>PlayOnLinux</source>
        <translation>PlayOnLinux</translation>
    </message>
    <message>
        <source>Made for the track-modding community</source>
        <translation>Сделано для сообщества моддеров трасс</translation>
    </message>
    <message>
        <source>Take the cop out of the selected slot — key 0</source>
        <translation>Убрать машину из выбранной ячейки — клавиша 0</translation>
    </message>
    <message>
        <source>Put a %1 police car (%2) into the selected slot — key %2</source>
        <translation>Поставить %1 полицейскую машину (%2) в выбранную ячейку — клавиша %2</translation>
    </message>
    <message>
        <source>Move the selected slot&apos;s cop 5 units back — key -</source>
        <translation>Сдвинуть машину выбранной ячейки на 5 единиц назад — клавиша -</translation>
    </message>
    <message>
        <source>Move the selected slot&apos;s cop 5 units on — key +</source>
        <translation>Сдвинуть машину выбранной ячейки на 5 единиц вперёд — клавиша +</translation>
    </message>
    <message>
        <source>Read the track&apos;s file again, dropping the changes not saved (Ctrl+R); Undo takes it back</source>
        <translation>Прочитать файл трассы заново, отбросив несохранённые изменения (Ctrl+R); «Undo» возвращает их</translation>
    </message>
    <message>
        <source>Write the track&apos;s file (Ctrl+S)</source>
        <translation>Записать файл трассы (Ctrl+S)</translation>
    </message>
    <message>
        <source>Quit (Ctrl+X), asking first about changes not saved</source>
        <translation>Выйти (Ctrl+X), сначала спросив о несохранённых изменениях</translation>
    </message>
    <message>
        <source>%1 is read-only: its cops cannot be changed or saved</source>
        <translation>%1 только для чтения: его машины нельзя изменить или сохранить</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>чёрно-белую</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синюю</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёную</translation>
    </message>
    <message>
        <source>light-blue</source>
        <translation>голубую</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красную</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтую</translation>
    </message>
    <message>
        <source>%1 was changed on disk: Save asks first, Reset reads it.</source>
        <translation>%1 изменён на диске: Save сначала спросит, Reset прочитает его.</translation>
    </message>
    <message>
        <source>%1 was removed from disk.</source>
        <translation>%1 удалён с диска.</translation>
    </message>
    <message>
        <source>Cop files (*.cop *.COP);;All files (*)</source>
        <translation>Файлы полиции (*.cop *.COP);;Все файлы (*)</translation>
    </message>
    <message>
        <source>No copy of this file has been kept yet: each save keeps the file it replaces.</source>
        <translation>Копий этого файла пока нет: каждое сохранение сохраняет копию файла, который заменяет.</translation>
    </message>
    <message>
        <source>the game&apos;s original</source>
        <translation>оригинал игры</translation>
    </message>
    <message>
        <source>Put the chosen version&apos;s cops into the editor; Undo takes them back, Save writes them</source>
        <translation>Поставить машины выбранной версии в редактор; «Undo» возвращает прежние, Save записывает их</translation>
    </message>
    <message>
        <source>Copy the folder&apos;s path, to open it in a file manager</source>
        <translation>Скопировать путь к папке, чтобы открыть её в файловом менеджере</translation>
    </message>
    <message>
        <source>Take the opened folder, whose path shows under the list, as the game folder, or the game folder that the line below names</source>
        <translation>Взять открытую папку, путь к которой показан под списком, как папку игры, или ту папку игры, которую называет строка ниже</translation>
    </message>
    <message>
        <source>Set takes %1, which holds the game&apos;s cop files.</source>
        <translation>Set возьмёт папку %1: в ней есть файлы полиции игры.</translation>
    </message>
    <message>
        <source>police car of an unknown kind</source>
        <translation>полицейская машина неизвестного вида</translation>
    </message>
    <message>
        <source>Police cars of an unknown kind: %1</source>
        <translation>Полицейские машины неизвестного вида: %1</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>пустая ячейка</translation>
    </message>
    <message>
        <source>Empty slots: %1</source>
        <translation>Пустые ячейки: %1</translation>
    </message>
    <message>
        <source>black-and-white police car</source>
        <translation>чёрно-белая полицейская машина</translation>
    </message>
    <message>
        <source>Black-and-white police cars: %1</source>
        <translation>Чёрно-белые полицейские машины: %1</translation>
    </message>
    <message>
        <source>blue police car</source>
        <translation>синяя полицейская машина</translation>
    </message>
    <message>
        <source>Blue police cars: %1</source>
        <translation>Синие полицейские машины: %1</translation>
    </message>
    <message>
        <source>green police car</source>
        <translation>зелёная полицейская машина</translation>
    </message>
    <message>
        <source>Green police cars: %1</source>
        <translation>Зелёные полицейские машины: %1</translation>
    </message>
    <message>
        <source>light-blue police car</source>
        <translation>голубая полицейская машина</translation>
    </message>
    <message>
        <source>Light-blue police cars: %1</source>
        <translation>Голубые полицейские машины: %1</translation>
    </message>
    <message>
        <source>red police car</source>
        <translation>красная полицейская машина</translation>
    </message>
    <message>
        <source>Red police cars: %1</source>
        <translation>Красные полицейские машины: %1</translation>
    </message>
    <message>
        <source>yellow police car</source>
        <translation>жёлтая полицейская машина</translation>
    </message>
    <message>
        <source>Yellow police cars: %1</source>
        <translation>Жёлтые полицейские машины: %1</translation>
    </message>
    <message>
        <source>Kind code: %1</source>
        <translation>Код вида: %1</translation>
    </message>
    <message>
        <source>The game folder was moved or removed.</source>
        <translation>Папка игры перемещена или удалена.</translation>
    </message>
    <message>
        <source>The game folder&apos;s cops folder was moved or removed.</source>
        <translation>Папка cops в папке игры перемещена или удалена.</translation>
    </message>
    <message>
        <source>Choose a track in the list above</source>
        <translation>Выберите трассу в списке выше</translation>
    </message>
    <message>
        <source>, selected: %1</source>
        <translation>, из них выбрано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n cop(s)</source>
        <translation>
            <numerusform>%n машина</numerusform>
            <numerusform>%n машины</numerusform>
            <numerusform>%n машин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) selected, with %1</source>
        <translation>
            <numerusform>Выбрана %n ячейка, в них %1</numerusform>
            <numerusform>Выбраны %n ячейки, в них %1</numerusform>
            <numerusform>Выбрано %n ячеек, в них %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole track, with each slot&apos;s cop at its place. Neighbouring slots take turns in two rows, so that their pictures never cover each other. Ctrl+wheel zooms. A drag from the ruler selects the slots it passes; Shift and Ctrl with a click select more.</source>
        <translation>Вся трасса, полицейская машина каждого слота — на своём месте. Соседние слоты чередуются в двух рядах, чтобы их картинки не закрывали друг друга. Ctrl+колесо меняет масштаб. Протяжка от линейки выбирает слоты, над которыми она проходит; Shift и Ctrl со щелчком добавляют к выбору.</translation>
    </message>
    <message>
        <source>Exact position</source>
        <translation>Точное положение</translation>
    </message>
    <message>
        <source>Allowed: whole numbers from %1 to %2. The position stays at %3.</source>
        <extracomment>%1 and %2: the slot&apos;s lowest and highest position, %3 the position it keeps.</extracomment>
        <translation>Допустимы целые числа от %1 до %2. Положение остаётся прежним: %3.</translation>
    </message>
</context>
<context>
    <name>VersionTexts</name>
    <message>
        <source>unknown (%1)</source>
        <translation>неизвестная (%1)</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>чёрно-белая</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синяя</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёная</translation>
    </message>
    <message>
        <source>light-blue</source>
        <translation>голубая</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красная</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтая</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>позиция %1</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 добавится</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 будет убрана</translation>
    </message>
    <message>
        <source>position %1 → %2</source>
        <translation>позиция %1 → %2</translation>
    </message>
    <message>
        <source>at %1: %2</source>
        <translation>на %1: %2</translation>
    </message>
    <message>
        <source>Same cops as the shown track.</source>
        <translation>Машины те же, что на показанной трассе.</translation>
    </message>
    <message>
        <source>This version cannot be read: %1</source>
        <translation>Эту версию нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>This version is damaged, so it is not compared with the shown track:</source>
        <translation>Эта версия повреждена, поэтому с показанной трассой не сравнивается:</translation>
    </message>
    <message numerus="yes">
        <source>Restore would change %n slot(s) of the shown track:</source>
        <translation>
            <numerusform>Restore изменит %n слот показанной трассы:</numerusform>
            <numerusform>Restore изменит %n слота показанной трассы:</numerusform>
            <numerusform>Restore изменит %n слотов показанной трассы:</numerusform>
        </translation>
    </message>
</context>
</TS>
