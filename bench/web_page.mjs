// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's figures, in headless Chromium over the page served from 127.0.0.1:
// - its code (WebAssembly and scripts) gzipped, the levels' data aside;
// - the time from opening the page to the intro's first frame on the canvas, each load in a
//   fresh browser context (nothing cached, nothing stored), as the page's own clock tells it;
// - a game tick's work (the flow, the drawing, painting the canvas) in the intro and in play.
//   node web_page.mjs URL PAGE_FOLDER [LOADS] [SECONDS]
// scripts/test-web --bench runs it.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [url, folder, loads = '7', seconds = '10'] = process.argv.slice(2);
const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

let code = 0;
for (const name of ['kryolana.wasm', 'kryolana.js', 'page.js']) {
    const bytes = fs.readFileSync(path.join(folder, name));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    code += packed;
    console.log(`  ${name}: ${bytes.length} bytes, ${packed} gzipped`);
}
console.log(`code (wasm + js) gzipped: ${code} bytes = ${(code / 1048576).toFixed(3)} MB ` +
            '(target <= 1 MB)');

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--lang=en-US'],
});
try {
    const frames = [];
    for (let i = 0; i < Number(loads); ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({width: 760, height: 520, deviceScaleFactor: 1});
        await page.goto(url);
        await page.waitForFunction(() => window.kryolanaPage && kryolanaPage.paints > 0,
                                   {polling: 20, timeout: 30000});
        frames.push(await page.evaluate(() => kryolanaPage.firstFrame));
        await context.close();
    }
    frames.sort((a, b) => a - b);
    console.log(`first frame of the intro over ${frames.length} fresh loads: median ` +
                `${quantile(frames, 0.5).toFixed(0)} ms, slowest ${frames.at(-1).toFixed(0)} ms ` +
                `(${frames.map((f) => f.toFixed(0)).join(' ')}; target <= 1500 ms)`);

    const page = await browser.newPage();
    await page.setViewport({width: 760, height: 520, deviceScaleFactor: 1});
    await page.goto(url);
    await page.waitForFunction(() => window.kryolanaPage && kryolanaPage.paints > 0,
                               {polling: 20});
    const wait = (ms) => new Promise((r) => setTimeout(r, ms));
    const ticks = async () => {
        const times = await page.evaluate(() => kryolanaPage.tickTimes.splice(0));
        return times.sort((a, b) => a - b);
    };
    const report = (what, times) => console.log(
        `tick work ${what} over ${times.length} ticks: median ${quantile(times, 0.5).toFixed(2)} ` +
        `ms, p99 ${quantile(times, 0.99).toFixed(2)} ms, most ${times.at(-1).toFixed(2)} ms`);
    await ticks();
    await wait(Number(seconds) * 1000);
    const intro = await ticks();
    report('in the intro', intro);
    // Level 1 with the player following the pointer round the field.
    await page.click('#NewGame');
    await wait(3200);
    await ticks();
    const field = await page.$eval('#plocha', (e) => {
        const r = e.getBoundingClientRect();
        return {x: r.left, y: r.top};
    });
    const end = Date.now() + Number(seconds) * 1000;
    for (let step = 0; Date.now() < end; ++step) {
        const angle = step / 20;
        await page.mouse.move(field.x + 200 + 150 * Math.cos(angle),
                              field.y + 200 + 150 * Math.sin(angle));
        await wait(10);
    }
    const play = await ticks();
    report('in play', play);
    const all = [...intro, ...play].sort((a, b) => a - b);
    report('(targets: median <= 2 ms, p99 <= 5 ms)', all);
} finally {
    await browser.close();
}
