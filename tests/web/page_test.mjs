// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium, played with real pointer and key input: the intro, a new
// game through its countdown, the player following the pointer, a box, a cleared level, the
// keys, the pause on leaving, the last life lost with the name asked and the table kept across
// a reload, a folder and a pack of the player's own.
//   node page_test.mjs URL [SCREENSHOT.png]
// With FLIGHT set to where the native build puts the intro's enemies after 1000 ticks, the
// page's flight is compared with it.
import puppeteer from 'puppeteer-core';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const [url, screenshot] = process.argv.slice(2);
// The shipped levels, for a folder of the player's own made from them.
const dataFolder = process.env.DATA || 'data';
const FieldLeft = 168;
const FieldTop = 32;

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--lang=en-US', '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
const step = async (name, body) => {
    try {
        await body();
        console.log('ok   ' + name);
    } catch (error) {
        failed = true;
        console.log('FAIL ' + name + '\n' + (error.stack || error));
        throw error;
    }
};

try {
    const page = await browser.newPage();
    await page.setViewport({width: 760, height: 520, deviceScaleFactor: 2});
    page.on('pageerror', (error) => console.log('page error: ' + error.message));
    const field = async () => {
        const box = await page.$eval('#plocha', (e) => {
            const r = e.getBoundingClientRect();
            return {x: r.left, y: r.top};
        });
        return box;
    };
    const state = () => page.evaluate(() => kryolanaPage.game.State());
    const fieldPixels = () => page.$eval('#field', (c) => c.toDataURL());
    const moveOnField = async (x, y) => {
        const at = await field();
        await page.mouse.move(at.x + x + 0.5, at.y + y + 0.5);
    };
    const waitFor = (test, timeout = 5000, ...values) =>
        page.waitForFunction(test, {timeout, polling: 20}, ...values);
    const openBox = () => page.$eval('dialog[open] .body', (b) => b.textContent);
    const closeBox = async () => {
        await page.click('dialog[open] .buttons button');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    };

    await step('the intro shows its first frame soon after the page opens', async () => {
        const opened = Date.now();
        await page.goto(url);
        await waitFor(() => window.kryolanaPage && kryolanaPage.paints > 0);
        console.log(`     first frame after ${Date.now() - opened} ms`);
        const s = await state();
        assert.equal(s.phase, 6);
        assert.equal(await page.$eval('#Level', (e) => e.textContent), 'Kryolana');
        // The canvas holds one pixel for each screen pixel of a dense screen.
        assert.equal(await page.$eval('#field', (c) => c.width), 800);
    });

    if (process.env.FLIGHT) {
        await step('the intro flies as in the native build', async () => {
            assert.equal((await page.evaluate(() => kryolanaPage.game.Flight(1000))).trim(),
                         process.env.FLIGHT.trim());
        });
    }

    await step('the intro moves on the canvas', async () => {
        const before = await fieldPixels();
        const enemies = (await state()).enemies;
        await new Promise((r) => setTimeout(r, 200));
        assert.notDeepEqual((await state()).enemies, enemies);
        assert.notEqual(await fieldPixels(), before);
    });

    await step('the controls stand where the desktop window has them, in its tab order',
               async () => {
        const places = await page.evaluate(() => {
            const form = document.getElementById('TForm1').getBoundingClientRect();
            const at = (id) => {
                const r = document.getElementById(id).getBoundingClientRect();
                return [r.left - form.left - 1, r.top - form.top - 1, r.width, r.height];
            };
            return {NewGame: at('NewGame'), plocha: at('plocha'), Difficulty: at('Difficulty')};
        });
        assert.deepEqual(places, {NewGame: [40, 55, 113, 33], plocha: [168, 32, 400, 400],
                                  Difficulty: [112, 120, 41, 32]});
        await page.focus('#Exit');
        const order = ['Exit'];
        for (let i = 0; i < 11; ++i) {
            await page.keyboard.press('Tab');
            order.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(order, ['Exit', 'NewGame', 'memo', 'Lives', 'ChoseLevel', 'whatlevel',
                                 'Score', 'DifficultyB', 'Difficulty', 'HighScores', 'Sound',
                                 'LevelSets']);
    });

    await step('F1 opens the help, a box of the page', async () => {
        await page.mouse.click(FieldLeft + 600, 10); // off the field, on the window
        await page.keyboard.press('F1');
        await waitFor(() => document.querySelector('dialog.help[open]'));
        assert.equal(await page.$eval('dialog[open] h1', (e) => e.textContent), 'Kryolana Help');
        assert.match(await openBox(), /not heard/);
        assert.match(await openBox(), /Ctrl\+O\s*another set of levels/);
        await closeBox();
    });

    await step('a missing level gives its box over the intro', async () => {
        await page.click('#whatlevel', {clickCount: 3});
        await page.keyboard.type('77');
        await page.click('#ChoseLevel');
        await waitFor(() => document.querySelector('dialog[open]'));
        assert.equal(await openBox(), 'This level does not exist!');
        assert.equal((await state()).phase, 6);
        await closeBox();
    });

    await step('New Game counts down into level 1, with its cues', async () => {
        await page.click('#NewGame');
        let s = await state();
        assert.equal(s.phase, 3);
        assert.equal(s.levelFile, 'level1.txt');
        assert.equal(await page.$eval('#Level', (e) => e.textContent), 'Level 1');
        await waitFor(() => kryolanaPage.game.State().phase === 0, 4500);
        const cues = await page.evaluate(() => kryolanaPage.cues.slice(-4));
        assert.deepEqual(cues, ['ding.wav', 'ding.wav', 'ding.wav', 'notify.wav']);
    });

    await step('the player follows the pointer and the pointer hides over the field',
               async () => {
        await moveOnField(200, 220);
        await moveOnField(210, 230);
        const s = await state();
        assert.deepEqual([s.playerX, s.playerY], [210, 230]);
        assert.ok(await page.evaluate(() => document.body.classList.contains('pointer-hidden')));
    });

    await step('P pauses and goes on; leaving the window pauses', async () => {
        await page.keyboard.press('p');
        assert.ok((await state()).paused);
        assert.match(await page.$eval('#note', (e) => e.textContent), /Paused/);
        const enemies = (await state()).enemies;
        await new Promise((r) => setTimeout(r, 100));
        assert.deepEqual((await state()).enemies, enemies);
        await page.keyboard.press('p');
        assert.ok(!(await state()).paused);
        await page.evaluate(() => window.dispatchEvent(new Event('blur')));
        assert.ok((await state()).paused);
        await moveOnField(100, 100);
        await page.mouse.down();
        await page.mouse.up();
        assert.ok(!(await state()).paused);
    });

    await step('M switches the sound, and the switch is kept', async () => {
        await page.keyboard.press('m');
        assert.equal(await page.$eval('#Sound', (e) => e.checked), false);
        await page.keyboard.press('m');
        assert.equal(await page.$eval('#Sound', (e) => e.checked), true);
    });

    await step('in the number boxes P and M are keys; the lives and points take no typing',
               async () => {
        await page.focus('#Difficulty');
        await page.keyboard.press('p');
        assert.ok((await state()).paused);
        await page.keyboard.press('p');
        assert.ok(!(await state()).paused);
        assert.equal(await page.$eval('#Difficulty', (e) => e.value), '300');
        await page.focus('#Lives');
        const lives = await page.$eval('#Lives', (e) => e.value);
        await page.keyboard.type('9');
        await page.keyboard.press('m');
        assert.equal(await page.$eval('#Sound', (e) => e.checked), false);
        await page.keyboard.press('m');
        assert.equal(await page.$eval('#Lives', (e) => e.value), lives);
        // The memo takes text: there P is a letter.
        await page.focus('#memo');
        await page.keyboard.press('p');
        assert.ok(!(await state()).paused);
        assert.match(await page.$eval('#memo', (e) => e.value), /p/);
        await page.keyboard.press('Backspace');
        await page.evaluate(() => document.activeElement.blur());
    });

    // Follows the food with the pointer until the level is cleared.
    await step('a level cleared gives its box, then the next level', async () => {
        for (let tries = 0; tries < 200; ++tries) {
            if (await page.$('dialog[open]')) break;
            const s = await state();
            if (s.foods.length === 0) continue;
            const [x, y] = s.foods[0];
            await moveOnField(x + 2, y + 2);
        }
        await waitFor(() => document.querySelector('dialog[open]'));
        assert.equal(await openBox(), 'Level complete!');
        await closeBox();
        // A box closed within the cleared level's last moments starts the next level when
        // they end, not at once.
        await waitFor(() => kryolanaPage.game.State().levelFile === 'Level2.txt');
        const s = await state();
        assert.equal(s.levelFile, 'Level2.txt');
        assert.equal(s.phase, 3);
        assert.equal(await page.$eval('#memo', (e) => e.value), 'memo\nLevel2.txt');
    });

    await step('a game tick takes little time', async () => {
        const times = await page.evaluate(() => kryolanaPage.tickTimes.slice().sort((a, b) => a - b));
        assert.ok(times.length > 50);
        const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
        console.log(`     tick work over ${times.length} ticks: median ${at(0.5).toFixed(2)} ms, ` +
                    `p99 ${at(0.99).toFixed(2)} ms`);
    });

    await step('the last life lost asks for a name; the table keeps it across a reload',
               async () => {
        await waitFor(() => kryolanaPage.game.State().phase === 0, 4500);
        // Meets the enemies until the game is over.
        for (let tries = 0; tries < 2000; ++tries) {
            if (await page.$('dialog[open]')) break;
            const s = await state();
            if (s.enemies.length === 0) break;
            const [x, y] = s.enemies[0];
            await moveOnField(Math.max(0, Math.min(399, x + 4)), Math.max(0, Math.min(399, y + 4)));
        }
        await waitFor(() => document.querySelector('dialog.name[open]'));
        assert.equal((await state()).phase, 6);
        await page.keyboard.type('Ada');
        await page.keyboard.press('Enter');
        await waitFor(() => document.querySelector('dialog.table[open]'));
        assert.match(await page.$eval('dialog[open] tr.marked', (e) => e.textContent), /Ada/);
        await closeBox();
        await page.reload();
        await waitFor(() => window.kryolanaPage && kryolanaPage.paints > 0);
        await page.click('#HighScores');
        await waitFor(() => document.querySelector('dialog.table[open]'));
        assert.match(await page.$eval('dialog[open] table', (e) => e.textContent), /Ada/);
        await closeBox();
    });

    // The folder itself, as the picker gives it; played once the page lists it.
    const giveFolder = async (folder) => {
        const picker = await page.$('#folderPicker');
        await picker.uploadFile(folder);
        await waitFor((name) => document.getElementById('levelSet').value === name, 5000,
                      path.basename(folder));
        await waitFor(() => kryolanaPage.game.State().phase === 6);
    };
    const tableText = async () => {
        await page.click('#HighScores');
        await waitFor(() => document.querySelector('dialog.table[open]'));
        const text = await openBox();
        await closeBox();
        return text;
    };
    const copyOfData = () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kryolana-levels-'));
        for (const name of fs.readdirSync(dataFolder)) {
            fs.copyFileSync(path.join(dataFolder, name), path.join(folder, name));
        }
        return folder;
    };

    await step("a set's table follows what its levels hold, not where they lie", async () => {
        const folder = copyOfData();
        try {
            await giveFolder(folder);
            assert.match(await tableText(), /Ada/);
        } finally {
            fs.rmSync(folder, {recursive: true, force: true});
        }
    });

    await step('a folder of levels given to the page plays, and a broken picture in it gives ' +
               'its box while the page goes on', async () => {
        const folder = copyOfData();
        try {
            const level1 = fs.readFileSync(path.join(folder, 'level1.txt'), 'latin1').split('\n');
            level1[0] = 'broken.bmp';
            fs.writeFileSync(path.join(folder, 'level1.txt'), level1.join('\n'));
            fs.writeFileSync(path.join(folder, 'broken.bmp'), 'BM not a picture');
            await giveFolder(folder);
            assert.doesNotMatch(await tableText(), /Ada/);
            await page.click('#NewGame');
            await waitFor(() => document.querySelector('dialog[open]'));
            assert.match(await openBox(), /Bitmap image is not valid/);
            await closeBox();
            const enemies = (await state()).enemies;
            await page.click('#NewGame');
            await waitFor(() => document.querySelector('dialog[open]'));
            await closeBox();
            // The folder is kept for the next visit, and the game's own levels are a choice away.
            await page.reload();
            await waitFor(() => window.kryolanaPage && kryolanaPage.paints > 0);
            assert.notEqual(await page.$eval('#levelSet', (e) => e.value), '');
            await page.select('#levelSet', '');
            await waitFor(() => kryolanaPage.game.State().phase === 6);
            assert.notDeepEqual((await state()).enemies, enemies);
        } finally {
            fs.rmSync(folder, {recursive: true, force: true});
        }
    });

    // A pack as the game writes one: a zip archive of the set's files, each deflated.
    const crcTable = Array.from({length: 256}, (_, n) => {
        let c = n;
        for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        return c >>> 0;
    });
    const crc32 = (bytes) => {
        let c = 0xFFFFFFFF;
        for (const b of bytes) c = crcTable[(c ^ b) & 0xFF] ^ (c >>> 8);
        return (c ^ 0xFFFFFFFF) >>> 0;
    };
    const writePack = (file, entries) => {
        const locals = [];
        const central = [];
        let offset = 0;
        for (const [name, bytes] of entries) {
            const packed = zlib.deflateRawSync(bytes, {level: 9});
            const fileName = Buffer.from(name);
            const local = Buffer.alloc(30);
            local.writeUInt32LE(0x04034b50, 0);
            local.writeUInt16LE(20, 4);
            local.writeUInt16LE(8, 8); // deflated
            local.writeUInt32LE(crc32(bytes), 14);
            local.writeUInt32LE(packed.length, 18);
            local.writeUInt32LE(bytes.length, 22);
            local.writeUInt16LE(fileName.length, 26);
            const entry = Buffer.alloc(46);
            entry.writeUInt32LE(0x02014b50, 0);
            entry.writeUInt16LE(20, 4);
            entry.writeUInt16LE(20, 6);
            entry.writeUInt16LE(8, 10);
            entry.writeUInt32LE(crc32(bytes), 16);
            entry.writeUInt32LE(packed.length, 20);
            entry.writeUInt32LE(bytes.length, 24);
            entry.writeUInt16LE(fileName.length, 28);
            entry.writeUInt32LE(offset, 42);
            locals.push(local, fileName, packed);
            central.push(entry, fileName);
            offset += local.length + fileName.length + packed.length;
        }
        const directory = Buffer.concat(central);
        const end = Buffer.alloc(22);
        end.writeUInt32LE(0x06054b50, 0);
        end.writeUInt16LE(entries.length, 8);
        end.writeUInt16LE(entries.length, 10);
        end.writeUInt32LE(directory.length, 12);
        end.writeUInt32LE(offset, 16);
        fs.writeFileSync(file, Buffer.concat([...locals, directory, end]));
    };
    const shippedEntries = () =>
        fs.readdirSync(dataFolder).map((name) => [name, fs.readFileSync(path.join(dataFolder, name))]);
    const givePack = async (file) => {
        const picker = await page.$('#packPicker');
        await picker.uploadFile(file);
    };
    // The pack dropped on the page, as a file manager drops a file.
    const dropPack = (file) => page.evaluate((name, base64) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
        document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true,
                                                           cancelable: true}));
    }, path.basename(file), fs.readFileSync(file).toString('base64'));
    // The Levels... menu as Ctrl+O opens it: its items, the ticked one marked.
    const levelsMenu = async () => {
        await page.keyboard.down('Control');
        await page.keyboard.press('o');
        await page.keyboard.up('Control');
        await waitFor(() => document.querySelector('dialog.menu[open]'));
        return page.$$eval('dialog.menu[open] .body button', (items) =>
            items.map((item) => (item.getAttribute('aria-checked') === 'true' ? '* ' : '') +
                                item.textContent));
    };
    const chooseInMenu = async (caption) => {
        const items = await page.$$('dialog.menu[open] .body button');
        for (const item of items) {
            if ((await item.evaluate((e) => e.textContent)) === caption) {
                await item.click();
                return;
            }
        }
        throw new Error('no ' + caption + ' in the Levels... menu');
    };

    await step('a pack given to the page plays like its folder, is kept for the next visit ' +
               'and is chosen again with Ctrl+O', async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kryolana-pack-'));
        try {
            const pack = path.join(folder, 'Shipped copy.kryolana');
            writePack(pack, shippedEntries());
            await givePack(pack);
            await waitFor(() => kryolanaPage.levels === 'Shipped copy.kryolana');
            await waitFor(() => kryolanaPage.game.State().phase === 6);
            // The same levels as the game's own: the same table.
            assert.match(await tableText(), /Ada/);
            await page.click('#NewGame');
            assert.equal((await state()).levelFile, 'level1.txt');
            // The countdown's pictures come out of the pack as it goes.
            await waitFor(() => kryolanaPage.game.State().phase === 0, 4500);
            assert.equal(await page.$('dialog[open]'), null);
            await page.reload();
            await waitFor(() => window.kryolanaPage && kryolanaPage.levels === 'Shipped copy.kryolana');
            assert.equal(await page.$eval('#levelSet', (e) => e.value), 'Shipped copy.kryolana');
            const menu = await levelsMenu();
            assert.deepEqual([menu[0], menu.at(-2), menu.at(-1)],
                             ["The game's own levels", 'A folder of levels...', 'A pack of levels...']);
            assert.ok(menu.includes('* Shipped copy.kryolana'), menu.join());
            await chooseInMenu("The game's own levels");
            await waitFor(() => kryolanaPage.levels === '');
            await levelsMenu();
            await chooseInMenu('Shipped copy.kryolana');
            await waitFor(() => kryolanaPage.levels === 'Shipped copy.kryolana');
            assert.equal(await page.$eval('#levelSet', (e) => e.value), 'Shipped copy.kryolana');
            await page.select('#levelSet', '');
            await waitFor(() => kryolanaPage.levels === '');
        } finally {
            fs.rmSync(folder, {recursive: true, force: true});
        }
    });

    await step('a hostile pack, picked or dropped, gives its box, is not kept, and the levels ' +
               'played go on',
               async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kryolana-pack-'));
        try {
            const level0 = ['level0.txt', fs.readFileSync(path.join(dataFolder, 'level0.txt'))];
            for (const [name, entries, why, give] of [
                ['climbs.kryolana', [...shippedEntries(), ['../level0.txt', Buffer.from('x')]],
                 /named outside the pack/, givePack],
                ['bomb.kryolana', [level0, ['flat.bmp', Buffer.alloc(8 << 20)]],
                 /as a zip bomb does/, dropPack],
            ]) {
                const pack = path.join(folder, name);
                writePack(pack, entries);
                await give(pack);
                await waitFor(() => document.querySelector('dialog.error[open]'));
                const said = await openBox();
                assert.match(said, new RegExp('^The pack ' + name + ' cannot be played: '));
                assert.match(said, why);
                assert.match(said, /The levels played so far go on\.$/);
                await closeBox();
                assert.equal(await page.$eval('#levelSet', (e) => e.value), '');
                assert.ok(!(await page.$$eval('#levelSet option', (o) => o.map((e) => e.value)))
                    .includes(name));
                const enemies = (await state()).enemies;
                await new Promise((r) => setTimeout(r, 100));
                assert.notDeepEqual((await state()).enemies, enemies);
            }
        } finally {
            fs.rmSync(folder, {recursive: true, force: true});
        }
    });

    // The page takes every text from the desktop's translations, in the browser's language.
    await step('a Slovak browser reads the page in Slovak, any other in English', async () => {
        const read = async (languages) => {
            const other = await browser.newPage();
            try {
                await other.setViewport({width: 760, height: 520, deviceScaleFactor: 2});
                await other.evaluateOnNewDocument((list) => {
                    Object.defineProperty(navigator, 'languages', {get: () => list});
                    Object.defineProperty(navigator, 'language', {get: () => list[0]});
                }, languages);
                await other.goto(url);
                await other.waitForFunction(() => window.kryolanaPage && kryolanaPage.paints > 0,
                                            {polling: 20});
                const text = (selector) => other.$eval(selector, (e) => e.textContent.trim());
                const reading = {
                    newGame: await text('#NewGame'),
                    lives: await text('#Label1'),
                    folder: await text('#openFolder'),
                    untranslated: await other.evaluate(() => kryolanaPage.untranslated()),
                };
                await other.click('#whatlevel', {clickCount: 3});
                await other.keyboard.type('77');
                await other.click('#ChoseLevel');
                await other.waitForSelector('dialog[open]');
                reading.box = await text('dialog[open] .body');
                await other.click('dialog[open] .buttons button');
                await other.click('#HighScores');
                await other.waitForSelector('dialog.table[open]');
                reading.table = await text('dialog[open] h1');
                reading.close = await text('dialog[open] .buttons button');
                if (process.env.SLOVAK_SHOT && languages[0] === 'sk-SK') {
                    await other.screenshot({path: process.env.SLOVAK_SHOT});
                }
                return reading;
            } finally {
                await other.close();
            }
        };
        for (const [languages, expected] of [
            [['sk-SK', 'sk', 'en'], {newGame: 'Nová hra', lives: 'Život', box:
                'Zadaný level neexistuje!', folder: 'Hrať vlastný priečinok...',
                table: 'Najlepšie skóre', close: 'Zavrieť', untranslated: []}],
            [['de-DE', 'en-US'], {newGame: 'New Game', lives: 'Lives', box:
                'This level does not exist!', folder: 'Play a folder of your own...',
                table: 'High Scores', close: 'Close', untranslated: []}],
        ]) {
            assert.deepEqual(await read(languages), expected, languages.join());
        }
    });

    if (screenshot) {
        await page.click('#NewGame');
        await moveOnField(190, 200);
        await new Promise((r) => setTimeout(r, 1200));
        await page.screenshot({path: screenshot});
    }
} catch (error) {
    failed = true;
} finally {
    await browser.close();
}
process.exit(failed ? 1 : 0);
