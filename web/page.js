// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as the game's window: it hands the player's events and the timers' ticks to the
// game (WebGame.cpp) and shows what the game tells it. Nothing here ever waits: a box opens and
// returns, and its closing is handed to the game as an event of its own.
'use strict';

// A property of the window, where the game looks for it.
var kryolanaPage = (() => {
    const $ = (id) => document.getElementById(id);
    let game = null; // the game's module, once loaded
    const timers = {};
    const storage = {
        get(key) {
            try {
                return window.localStorage.getItem(key);
            } catch (e) {
                return null;
            }
        },
        set(key, value) {
            try {
                window.localStorage.setItem(key, value);
                return true;
            } catch (e) {
                return false; // full, or kept from the page
            }
        },
    };
    // Each set of levels has a table of its own, under the name the game gives it.
    const scoresKey = (identity) => 'kryolana.scores:' + identity;
    // What the levels played at a place held when they were last played there.
    const levelsAtKey = (place) => 'kryolana.levels-at:' + place;
    const SoundKey = 'kryolana.sound';
    const NameKey = 'kryolana.name';

    // ------------------------------------------------------------------------- the language
    // The page reads the desktop's translations: Slovak for a browser that puts Slovak before
    // English, English otherwise. Every text the page shows comes from there: the window's
    // captions as the desktop window has them, the game's words, and the texts the game names
    // in its list of the page's words (Words in WebGame.cpp).
    let translation = new Map();
    let words = {}; // the page's texts by name: their context and their words
    const readsSlovak = () => {
        for (const language of navigator.languages || [navigator.language || 'en']) {
            const code = language.toLowerCase().slice(0, 2);
            if (code === 'sk') return true;
            if (code === 'en') return false;
        }
        return false;
    };
    async function loadTranslation() {
        const language = readsSlovak() ? 'sk' : 'en';
        document.documentElement.lang = language;
        try {
            const response = await fetch('kryolana_' + language + '.ts');
            if (!response.ok) throw new Error(response.statusText);
            const xml = new DOMParser().parseFromString(await response.text(), 'text/xml');
            for (const context of xml.querySelectorAll('context')) {
                const name = context.querySelector('name').textContent;
                for (const message of context.querySelectorAll('message')) {
                    const source = message.querySelector('source');
                    const target = message.querySelector('translation');
                    if (source && target && target.textContent &&
                        target.getAttribute('type') !== 'unfinished') {
                        translation.set(name + '\u0004' + source.textContent, target.textContent);
                    }
                }
            }
        } catch (e) {
            // The words as they are written, then.
            console.warn('kryolana: no translation kryolana_' + language + '.ts: ' + e.message);
        }
    }
    // Fetched while the game's code loads, not after it.
    const translationRead = loadTranslation();
    const tr = (context, source) => translation.get(context + '\u0004' + source) || source;
    // The words with each filling in place of its "%N", in one pass.
    const filled = (text, fillings) => text.replace(
        /%([1-9])/g, (all, n) => (n <= fillings.length ? fillings[n - 1] : all));
    // A text of the game, as the game hands it over.
    const flowText = (text) => filled(tr(text.context || 'GameFlow', text.words), text.fillings);
    // One of the page's texts by its name.
    const say = (name, ...fillings) => {
        const text = words[name];
        return text ? filled(tr(text.context, text.words), fillings.map(String)) : name;
    };
    function translateWindow() {
        for (const id of ['Exit', 'NewGame', 'ChoseLevel', 'DifficultyB', 'HighScores',
                          'LevelSets', 'Label1', 'Body']) {
            $(id).textContent = tr('TForm1', $(id).textContent);
        }
        $('SoundCaption').textContent = tr('TForm1', $('SoundCaption').textContent);
        for (const element of document.querySelectorAll('[data-say]')) {
            element.textContent = say(element.dataset.say);
        }
        for (const element of document.querySelectorAll('[data-label]')) {
            element.setAttribute('aria-label', say(element.dataset.label));
        }
    }

    // ----------------------------------------------------------------------------- the field
    let frame = null; // the field's pixels as the game drew them, one to one
    function paint(address, left, top, width, height) {
        const canvas = $('field');
        if (!frame) {
            frame = document.createElement('canvas');
            frame.width = frame.height = 400;
        }
        // A fresh view each time: the game's memory may have grown and moved.
        const pixels = new Uint8ClampedArray(game.HEAPU8.buffer, address, 400 * 400 * 4);
        frame.getContext('2d').putImageData(new ImageData(pixels, 400, 400), 0, 0, left, top,
                                            width, height);
        // On a dense screen the field keeps one canvas pixel per screen pixel, each picture
        // pixel a sharp square of them.
        const scale = Math.max(1, Math.round(window.devicePixelRatio || 1));
        if (canvas.width !== 400 * scale) {
            canvas.width = canvas.height = 400 * scale;
            left = top = 0;
            width = height = 400;
        }
        const context = canvas.getContext('2d');
        context.imageSmoothingEnabled = false;
        context.drawImage(frame, left, top, width, height, left * scale, top * scale,
                          width * scale, height * scale);
        if (paints === 0) firstFrame = performance.now();
        paints += 1;
    }
    let paints = 0;
    let firstFrame = 0; // when the first frame was painted, from the page's opening
    const tickTimes = [];

    function fieldPoint(event) {
        const box = $('field').getBoundingClientRect();
        return [Math.floor((event.clientX - box.left) * 400 / box.width),
                Math.floor((event.clientY - box.top) * 400 / box.height)];
    }

    // ------------------------------------------------------------------------------- sound
    // A browser lets a page sound only after the player's first click or key: the cues before
    // it are not heard.
    let audio = null;
    let sounds = new Map(); // the set's cues, by their names in lower case
    let playing = null;
    function wakeSound() {
        if (audio || !window.AudioContext) return;
        audio = new AudioContext();
        takeCues();
    }
    // The cues of the set being played: a missing or broken one is silence.
    function takeCues() {
        const cues = new Map();
        sounds = cues;
        if (!audio) return;
        for (const name of game.Cues()) {
            const bytes = game.CueBytes(name);
            if (!bytes) continue;
            audio.decodeAudioData(bytes.buffer).then(
                (buffer) => cues.set(name.toLowerCase(), buffer), () => {});
        }
    }
    function play(name) {
        cuesAsked.push(name);
        const buffer = sounds.get(name.toLowerCase());
        if (!audio || !buffer || !$('Sound').checked) return;
        if (playing) {
            try {
                playing.stop();
            } catch (e) { /* already over */ }
        }
        playing = audio.createBufferSource();
        playing.buffer = buffer;
        playing.connect(audio.destination);
        playing.start();
    }
    const cuesAsked = [];

    // ------------------------------------------------------------------------------- boxes
    // Each box is a modal dialog of the page; a box opened while another is open goes over it.
    // Closing it in any way (its button, Escape) answers the game once.
    function dialog(className, title, fill, answer) {
        const box = document.createElement('dialog');
        box.className = className;
        const heading = document.createElement('h1');
        heading.textContent = title;
        box.append(heading);
        const body = document.createElement('div');
        body.className = 'body';
        box.append(body);
        const buttons = document.createElement('div');
        buttons.className = 'buttons';
        box.append(buttons);
        let reply = '';
        const close = (value) => {
            reply = value;
            box.close();
        };
        fill(body, buttons, close);
        box.addEventListener('close', () => {
            box.remove();
            game.Answer(answer, reply);
        });
        document.body.append(box);
        box.showModal();
        const first = box.querySelector('[autofocus]') || buttons.querySelector('button');
        if (first) first.focus();
        return box;
    }
    function button(parent, caption, action) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = caption;
        b.addEventListener('click', action);
        parent.append(b);
        return b;
    }
    function box(error, text, answer) {
        dialog(error ? 'box error' : 'box message', 'Kryolana', (body, buttons, close) => {
            body.textContent = error ? text.words : flowText(text);
            button(buttons, say('ok'), () => close(''));
        }, answer);
    }
    function askName(points, answer) {
        dialog('name', 'Kryolana', (body, buttons, close) => {
            body.textContent = say('askName', points.toLocaleString());
            const edit = document.createElement('input');
            edit.type = 'text';
            edit.maxLength = 40;
            edit.value = storage.get(NameKey) || '';
            edit.autofocus = true;
            body.append(edit);
            const ok = button(buttons, say('ok'), () => close(edit.value.trim()));
            button(buttons, say('cancel'), () => close(''));
            const allowOk = () => {
                ok.disabled = edit.value.trim() === '';
            };
            edit.addEventListener('input', allowOk);
            edit.addEventListener('keydown', (event) => {
                if (event.key === 'Enter' && !ok.disabled) close(edit.value.trim());
            });
            allowOk();
            setTimeout(() => edit.select());
        }, answer);
    }
    function showTable(rows, marked, note, answer) {
        dialog('table', say('scoresTitle'), (body, buttons, close) => {
            const text = note + (rows.length ? '' : (note ? ' ' : '') + say('noScores'));
            if (text) {
                const p = document.createElement('p');
                p.textContent = text;
                body.append(p);
            }
            if (rows.length) {
                const table = document.createElement('table');
                const head = table.insertRow();
                for (const [caption, kind] of [['rank', ''], ['name', 'text'], ['points', ''],
                                               ['level', ''], ['threshold', ''],
                                               ['date', 'text']]) {
                    const th = document.createElement('th');
                    th.textContent = say(caption);
                    th.className = kind;
                    head.append(th);
                }
                rows.forEach((row, index) => {
                    const tr = table.insertRow();
                    if (index === marked) tr.className = 'marked';
                    for (const [value, kind] of [[index + 1, ''], [row.name, 'text'],
                                                 [row.points, ''], [row.level, ''],
                                                 [row.threshold, ''], [row.date, 'text']]) {
                        const td = tr.insertCell();
                        td.textContent = typeof value === 'number' ? value.toLocaleString()
                                                                   : value;
                        td.className = kind;
                    }
                });
                body.append(table);
            }
            button(buttons, say('close'), () => close(''));
        }, answer);
    }
    // The desktop's help where the page works as the desktop does, the page's own words where
    // it does not: sound, a folder of levels, and what the browser keeps.
    function showHelp(answer) {
        dialog('help', say('helpTitle'), (body, buttons, close) => {
            body.classList.add('help');
            body.innerHTML = say('helpGoalAndKeys', say('helpChooseKey')) +
                say('helpBrowserKeys') +
                say('helpPause') + say('helpSound') + say('helpScores') + say('helpKept') +
                say('helpOwnLevels') + say('helpLevelFile', '');
            button(buttons, say('close'), () => close(''));
        }, answer);
    }

    // ---------------------------------------------------------------- the player's own levels
    // A folder of levels or a pack (one .kryolana file) given by a picker or dropped on the page
    // is kept in the browser (IndexedDB) under its name once the game has taken it, and put into
    // the game's files beside the shipped levels. Only a folder's own files count; sizes are
    // bounded so that no set fills the tab, and the game looks a pack over as the desktop does.
    const MaxFileBytes = 16 * 1024 * 1024;
    const MaxSetBytes = 64 * 1024 * 1024;
    const MaxSetFiles = 1000;
    const isPack = (name) => name.toLowerCase().endsWith('.kryolana');
    let sets = null; // the database, once open
    function openSets() {
        return new Promise((resolve) => {
            if (!window.indexedDB) return resolve(null);
            const request = indexedDB.open('kryolana', 1);
            request.onupgradeneeded = () => request.result.createObjectStore('sets', {keyPath: 'name'});
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => resolve(null); // then the set lasts for this visit only
        });
    }
    function setsRequest(mode, action) {
        return new Promise((resolve, reject) => {
            if (!sets) return resolve(null);
            const request = action(sets.transaction('sets', mode).objectStore('sets'));
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    }
    function pageMessage(text) {
        dialog('box message', 'Kryolana', (body, buttons, close) => {
            body.textContent = text;
            button(buttons, say('ok'), () => close(''));
        }, 0);
    }
    // The set played now, by its name in the list ('' for the game's own), and the one to play
    // on the next visit.
    let played = '';
    const LevelsKey = 'kryolana.levels';
    function nowPlaying(name) {
        played = name;
        storage.set(LevelsKey, name);
    }
    async function keptSets() {
        return (await setsRequest('readonly', (store) => store.getAllKeys())) || [];
    }
    async function listSets() {
        const select = $('levelSet');
        select.length = 1;
        for (const name of await keptSets()) select.add(new Option(name, name));
        select.value = played;
    }
    // The name of the table of the set at a place in the game's files: the SHA-256 of what its
    // levels hold, as the desktop names it; empty where the browser hashes nothing (a page not
    // served from a secure place), and the set's table is then the one of its place.
    async function digestOf(where) {
        const content = game.LevelContent(where);
        if (!content || !window.crypto || !crypto.subtle) return '';
        const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', content));
        return [...hash].map((b) => b.toString(16).padStart(2, '0')).join('');
    }
    // Each set taken goes to a place of its own in the game's files, so that a set refused
    // never touches the one played; the place of a set no longer played is let go.
    let taken = 0;
    let placed = '';
    function letGo(path) {
        const fs = game.FS;
        if (!path) return;
        try {
            if (fs.isDir(fs.stat(path).mode)) {
                for (const name of fs.readdir(path)) {
                    if (name !== '.' && name !== '..') letGo(path + '/' + name);
                }
                fs.rmdir(path);
            } else {
                fs.unlink(path);
            }
        } catch (e) { /* gone already */ }
    }
    async function playLevels(where, place) {
        return game.UseLevels(where, await digestOf(where), place);
    }
    // Puts the set into the game's files and plays it; whether the game took it (if not, its
    // box says why and the set played so far goes on).
    async function playSet(set) {
        const fs = game.FS;
        const folder = '/sets/' + (++taken);
        for (const path of ['/sets', folder]) {
            try {
                fs.mkdir(path);
            } catch (e) { /* there already */ }
        }
        // The game knows a pack by its extension; the set's own name goes to it apart.
        const where = folder + (set.pack ? '/levels.kryolana' : '/levels');
        if (set.pack) {
            fs.writeFile(where, set.files[0][1]);
        } else {
            fs.mkdir(where);
            for (const [name, bytes] of set.files) fs.writeFile(where + '/' + name, bytes);
        }
        if (!(await playLevels(where, set.name))) {
            letGo(folder);
            return false;
        }
        letGo(placed);
        placed = folder;
        nowPlaying(set.name);
        return true;
    }
    async function chooseSet(name) {
        if (!name) {
            await playLevels('/data', '');
            letGo(placed);
            placed = '';
            nowPlaying('');
        } else {
            const set = await setsRequest('readonly', (store) => store.get(name));
            if (set) await playSet(set);
        }
        await listSets();
    }
    // Plays a set given now, and keeps it once the game has taken it.
    async function takeSet(set) {
        if (await playSet(set)) {
            try {
                await setsRequest('readwrite', (store) => store.put(set));
            } catch (e) {
                pageMessage(say('folderNotKept', set.name));
            }
        }
        await listSets();
    }
    // Files: [name, File or blob] of the folder's own files.
    async function takeFolder(name, files) {
        if (files.length > MaxSetFiles) {
            return pageMessage(say('tooManyFiles', name, MaxSetFiles));
        }
        let total = 0;
        for (const [fileName, file] of files) {
            if (file.size > MaxFileBytes) {
                return pageMessage(say('fileTooBig', fileName, file.size.toLocaleString()));
            }
            total += file.size;
        }
        if (total > MaxSetBytes) {
            return pageMessage(say('folderTooBig', name));
        }
        const set = {name, files: []};
        for (const [fileName, file] of files) {
            set.files.push([fileName, new Uint8Array(await file.arrayBuffer())]);
        }
        await takeSet(set);
    }
    async function takePack(file) {
        if (file.size > MaxSetBytes) {
            return pageMessage(say('packTooBig', file.name));
        }
        await takeSet({name: file.name, pack: true,
                       files: [[file.name, new Uint8Array(await file.arrayBuffer())]]});
    }
    function pickedFolder(input) {
        const files = [...input.files];
        input.value = '';
        if (files.length === 0) return;
        const path = files[0].webkitRelativePath || '';
        const name = path.includes('/') ? path.slice(0, path.indexOf('/')) : 'My levels';
        // Subfolders are not the game's: it reads the folder's own files.
        const own = files.filter((f) => (f.webkitRelativePath || f.name).split('/').length <= 2);
        takeFolder(name, own.map((f) => [f.name, f]));
    }
    function pickedPack(input) {
        const file = input.files[0];
        input.value = '';
        if (file) takePack(file);
    }
    async function dropped(event) {
        event.preventDefault();
        const item = [...event.dataTransfer.items].find((i) => i.kind === 'file');
        const entry = item && item.webkitGetAsEntry && item.webkitGetAsEntry();
        const file = item && item.getAsFile();
        if (file && isPack(file.name) && !(entry && entry.isDirectory)) {
            return takePack(file);
        }
        if (!entry || !entry.isDirectory) {
            return pageMessage(say('dropFolder'));
        }
        const reader = entry.createReader();
        const entries = [];
        for (;;) {
            const some = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
            if (some.length === 0 || entries.length > MaxSetFiles) break;
            entries.push(...some);
        }
        const files = [];
        for (const fileEntry of entries.filter((e) => e.isFile)) {
            files.push([fileEntry.name,
                        await new Promise((resolve, reject) => fileEntry.file(resolve, reject))]);
        }
        takeFolder(entry.name, files);
    }
    // The desktop's Levels... menu, which Ctrl+O opens too: the game's own levels, the sets
    // kept, a folder, a pack; the set played is ticked.
    async function chooseLevels() {
        const kept = await keptSets();
        const anchor = $('LevelSets').getBoundingClientRect();
        const menu = dialog('menu', say('levelsPlayed'), (body, buttons, close) => {
            const offer = (caption, action, ticked) => {
                const item = button(body, caption, () => {
                    close('');
                    action();
                });
                item.setAttribute('role', 'menuitemradio');
                item.setAttribute('aria-checked', String(Boolean(ticked)));
                item.autofocus = Boolean(ticked);
            };
            offer(say('ownLevels'), () => chooseSet(''), played === '');
            for (const name of kept) offer(name, () => chooseSet(name), name === played);
            offer(say('aFolder'), () => $('folderPicker').click());
            offer(say('aPack'), () => $('packPicker').click());
        }, 0);
        menu.setAttribute('aria-label', say('levelsPlayed'));
        // A click beside it closes it, as beside a menu.
        menu.addEventListener('click', (event) => {
            if (event.target === menu) menu.close();
        });
        // Below the button, as far right as the window lets it.
        menu.style.left = Math.max(0, Math.min(anchor.left,
                                               window.innerWidth - menu.offsetWidth - 4)) + 'px';
        menu.style.top = anchor.bottom + 'px';
    }

    // ------------------------------------------------------------------------------ events
    // Letters typed into a box that takes text are the box's: the memo's. The window's number
    // boxes have no use for letters (and the lives and points are the game's to write), so
    // there P and M are the keys, as on the desktop.
    const typing = () => {
        const focus = document.activeElement;
        return focus && (focus.tagName === 'TEXTAREA' ||
                         focus.tagName === 'INPUT' && focus.type !== 'checkbox' &&
                         !focus.readOnly && !$('TForm1').contains(focus));
    };
    const boxOpen = () => document.querySelector('dialog[open]') !== null;
    function wire() {
        const form = $('TForm1');
        $('Exit').addEventListener('click', () => game.ExitClick());
        $('NewGame').addEventListener('click', () => game.NewGameClick());
        $('ChoseLevel').addEventListener('click', () => game.ChoseLevelClick());
        $('HighScores').addEventListener('click', () => game.ShowHighScores());
        $('LevelSets').addEventListener('click', chooseLevels);
        $('openFolder').addEventListener('click', () => $('folderPicker').click());
        $('folderPicker').addEventListener('change', () => pickedFolder($('folderPicker')));
        $('packPicker').addEventListener('change', () => pickedPack($('packPicker')));
        $('levelSet').addEventListener('change', () => chooseSet($('levelSet').value));
        document.addEventListener('dragover', (event) => event.preventDefault());
        document.addEventListener('drop', dropped);
        const field = $('field');
        field.addEventListener('pointermove', (event) => {
            const [x, y] = fieldPoint(event);
            game.plochaMouseMove(x, y);
        });
        field.addEventListener('click', () => game.FieldClick());
        // Only the window's bare background brings the pointer back, as on the desktop.
        form.addEventListener('pointermove', (event) => {
            if (event.target === form) game.FormMouseMove();
        });
        const sound = $('Sound');
        sound.checked = storage.get(SoundKey) !== 'off';
        sound.addEventListener('change', () => {
            storage.set(SoundKey, sound.checked ? 'on' : 'off');
        });
        for (const kind of ['pointerdown', 'keydown']) {
            window.addEventListener(kind, wakeSound, {capture: true});
        }
        document.addEventListener('keydown', (event) => {
            if (boxOpen() || !game) return;
            const key = event.key;
            if (event.ctrlKey && (key === 'n' || key === 'N')) {
                game.NewGameClick();
            } else if (event.ctrlKey && (key === 'o' || key === 'O')) {
                chooseLevels();
            } else if (key === 'F1') {
                game.ShowGameHelp();
            } else if (key === 'Pause') {
                game.PauseOrGoOn();
            } else if (!event.ctrlKey && !event.altKey && !event.metaKey && !typing() &&
                       (key === 'p' || key === 'P')) {
                game.PauseOrGoOn();
            } else if (!event.ctrlKey && !event.altKey && !event.metaKey && !typing() &&
                       (key === 'm' || key === 'M')) {
                sound.checked = !sound.checked;
                sound.dispatchEvent(new Event('change'));
            } else {
                return;
            }
            event.preventDefault();
        });
        // Another window or tab takes the player away; our own boxes do not.
        window.addEventListener('blur', () => game.Pause());
        window.addEventListener('focus', () => game.PlayerBack());
        document.addEventListener('visibilitychange', () => {
            if (document.hidden) game.Pause();
        });
    }

    return {
        async start(factory) {
            [, game] = await Promise.all([translationRead, factory({
                print: (text) => console.log(text),
                printErr: (text) => console.warn(text),
            })]);
            words = game.Words();
            translateWindow();
            wire();
            $('loading').remove();
            sets = await openSets();
            const last = storage.get(LevelsKey) || '';
            await listSets();
            game.FormCreate(await digestOf('/data'), '');
            takeCues();
            // The set played last time, if the game still takes it.
            if (last) await chooseSet(last);
            nowPlaying(played);
        },
        // What the game calls.
        say: (name, fillings) => say(name, ...fillings),
        translated: flowText,
        schedule(timer, period, delay) {
            clearTimeout(timers[timer]);
            timers[timer] = setTimeout(() => {
                const begun = performance.now();
                game.Tick(timer, period);
                if (timer === 'Timer1') {
                    // The last thousand game ticks' work, for the page's benchmark.
                    tickTimes.push(performance.now() - begun);
                    if (tickTimes.length > 1000) tickTimes.shift();
                }
            }, delay);
        },
        today() {
            const d = new Date();
            const two = (n) => String(n).padStart(2, '0');
            return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
        },
        loadScores: (identity) => storage.get(scoresKey(identity)) || '',
        storeScores: (identity, text) => storage.set(scoresKey(identity), text),
        levelsPlayedAt(place, identity) {
            const before = storage.get(levelsAtKey(place)) || '';
            storage.set(levelsAtKey(place), identity);
            return before;
        },
        takeCues,
        setScoresAside(folder) {
            const key = scoresKey(folder);
            const aside = key + '.damaged-' + Date.now();
            storage.set(aside, storage.get(key) || '');
            try {
                window.localStorage.removeItem(key);
            } catch (e) { /* nothing to remove */ }
            return aside;
        },
        rememberName: (name) => storage.set(NameKey, name),
        caption(text) {
            $('Level').textContent = flowText(text);
        },
        lives(count) {
            $('Lives').value = String(count);
        },
        score(points) {
            $('Score').value = String(points);
        },
        memoLine(line) {
            const memo = $('memo');
            memo.value += '\n' + line;
            memo.scrollTop = memo.scrollHeight;
        },
        typedLevel: () => $('whatlevel').value,
        typedThreshold: () => $('Difficulty').value,
        note(text) {
            const note = $('note');
            note.textContent = '';
            note.hidden = text.words === '';
            if (!note.hidden) {
                const span = document.createElement('span');
                span.textContent = flowText(text);
                note.append(span);
            }
        },
        pointerHidden(hidden) {
            document.body.classList.toggle('pointer-hidden', hidden);
        },
        box,
        askName,
        showTable,
        showHelp,
        play,
        paint,
        ended() {
            Object.values(timers).forEach(clearTimeout);
            document.body.classList.remove('pointer-hidden');
            kryolanaPage.note({...words.ended, fillings: []});
        },
        // For the page's tests: the page's texts that the language read has no translation for.
        untranslated() {
            return Object.entries(words).filter(([, text]) =>
                !translation.has(text.context + '\u0004' + text.words)).map(([name]) => name);
        },
        get game() {
            return game;
        },
        get cues() {
            return cuesAsked;
        },
        get paints() {
            return paints;
        },
        get tickTimes() {
            return tickTimes;
        },
        get firstFrame() {
            return firstFrame;
        },
        // The set played, by its name in the list; '' for the game's own.
        get levels() {
            return played;
        },
    };
})();
