// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, as JSON, a table of seeded random review histories and what the reference FSRS-6
// implementation makes of each: stability, difficulty, the interval to the next review and
// the recall probability at a later moment.
//
//   node reference.mjs NODE_MODULES_PARENT [COUNT]
//
// The reference's memory-state step (next_state) is used, with its default parameters,
// fuzz off and short-term on: FSRS-6's formulas for same-day answers, without the learning
// steps of its card scheduler. Days between answers are the learner's calendar days, as the
// reference counts them (the dates of the answers' local times).
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [folder, countText] = process.argv.slice(2);
const require = createRequire(join(folder, 'package.json'));
const { fsrs, forgetting_curve, default_w, dateDiffInDays, Rating } = require('ts-fsrs');

const scheduler = fsrs({ enable_fuzz: false, enable_short_term: true });

// mulberry32: the same table on every machine.
let seed = 20240305;
function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (list) => list[Math.floor(random() * list.length)];
// From a minute to maxMinutes, evenly on a log scale: as many same-day gaps as long ones.
const gapMinutes = (maxMinutes) => Math.exp(random() * Math.log(maxMinutes));

const offsets = [-8 * 3600, -5 * 3600, 0, 3600, 2 * 3600, 5.5 * 3600, 9 * 3600, 13 * 3600];
const count = Number(countText ?? 1200);
const histories = [];
for (let h = 0; h < count; ++h) {
    let offset = pick(offsets);
    const goodShare = 0.2 + 0.75 * random();
    const reviews = [];
    let at = Date.UTC(2023, 0, 1) + Math.floor(random() * 400 * 86400e3);
    const length = 1 + Math.floor(random() * 20);
    for (let i = 0; i < length; ++i) {
        if (i > 0)
            at += Math.round(gapMinutes(120 * 1440) * 60e3);
        // Now and then the clocks change, as they do twice a year.
        if (random() < 0.05)
            offset += pick([-3600, 3600]);
        reviews.push({ at, offset, grade: random() < goodShare ? Rating.Good : Rating.Again });
    }
    const query = at + Math.round(gapMinutes(365 * 1440) * 60e3);

    let state = null;
    let last = null;
    for (const review of reviews) {
        // Local wall time read through the UTC fields.
        const local = new Date(review.at + review.offset * 1e3);
        // A clock put back over midnight counts as the same day, never a negative one.
        const days = last === null ? 0 : Math.max(0, dateDiffInDays(last, local));
        state = scheduler.next_state(state, days, review.grade);
        last = local;
    }
    const elapsed = (query - reviews[reviews.length - 1].at) / 86400e3;
    histories.push({
        reviews: reviews.map((r) => [r.at, r.offset, r.grade]),
        query,
        stability: state.stability,
        difficulty: state.difficulty,
        interval: scheduler.next_interval(state.stability, 0),
        retrievability: forgetting_curve(default_w, elapsed, state.stability),
    });
}
process.stdout.write(JSON.stringify({ weights: default_w, histories }) + '\n');
