// Profanity filter for the default word set.
//
// Usage: node tools/wordlist-filter.js CUSS_PACKAGE_DIR < words > kept
//
// Reads one candidate word per line on stdin and writes the words that pass
// to stdout, one per line.  A word is dropped when
//   * it is listed by the `cuss` package with a rating of 1 or 2
//     (1 = "maybe profane", 2 = "most likely profane"), or
//   * it is a regular inflection of such a listed word that is itself among
//     the candidates (slut -> sluts, crap -> crappier, nude -> nudest), or
//   * it is on the short hand-kept list EXTRA_DROP below.
// Words that merely contain a listed word ("class", "grasshopper", "cocoon")
// are kept.  KEEP lists words that look like inflections of a listed word but
// come from an innocent one (assess is not asses + s).
// A summary goes to stderr.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const MIN_RATING = 1;

// Rated 0 (or not listed) by cuss, but not wanted in a children's game.
const EXTRA_DROP = new Set([
  'niggardly',
  'pornographer', 'pornographers', 'pornographic',
  'oversexed', 'erotic', 'erotica', 'erotically', 'eroticism',
  'vaginae',
]);

// Look like inflections of a listed word, but are not.
const KEEP = new Set([
  'assess', 'assessed', 'assesses', 'assessing',
  'whiter', 'whitest', 'whitish', 'whiting',  // white, and the fish
  'spited', 'spites', 'spiting',              // spite
  'crape', 'crapes',                          // the fabric
  'scatter', 'scatters', 'titter', 'titters',
  'shaggy', 'shaggier', 'shaggiest',
  'peer', 'peers',
  'booties', 'paddies',                       // baby shoes, rice fields
]);

// Regular inflections only: plain suffixes on the word itself, vowel suffixes
// on a doubled final consonant (crap -> crapped), on a dropped final e
// (nude -> nudest) and on y turned into i (horny -> hornier).
const SUFFIXES = ['s', 'es', 'd', 'ed', 'ing', 'er', 'ers', 'est', 'y',
  'ier', 'iest', 'ish'];
const VOWEL_SUFFIXES = ['ed', 'ing', 'er', 'ers', 'est', 'y', 'ier', 'iest', 'ish'];
const E_SUFFIXES = ['ed', 'ing', 'er', 'ers', 'est', 'ish'];
const Y_SUFFIXES = ['ies', 'ied', 'ier', 'iest', 'ily', 'iness'];

function inflections(base) {
  const out = new Set();
  const add = (stem, suffixes) => { for (const x of suffixes) out.add(stem + x); };
  const last = base[base.length - 1];
  add(base, SUFFIXES);
  if (/[bcdfgkmnprstvz]/.test(last)) add(base + last, VOWEL_SUFFIXES);
  if (last === 'e') add(base.slice(0, -1), E_SUFFIXES);
  if (last === 'y') add(base.slice(0, -1), Y_SUFFIXES);
  out.delete(base);
  return out;
}

async function main() {
  const dir = process.argv[2];
  if (!dir) {
    process.stderr.write('usage: wordlist-filter.js CUSS_PACKAGE_DIR < words\n');
    process.exit(2);
  }
  const pkg = JSON.parse(readFileSync(join(dir, 'package.json'), 'utf8'));
  const { cuss } = await import(pathToFileURL(join(dir, 'index.js')).href);
  if (!cuss || typeof cuss !== 'object' || Object.keys(cuss).length < 500) {
    throw new Error('cuss package did not export the expected word map');
  }

  const words = readFileSync(0, 'utf8').split(/\r?\n/).filter(Boolean);
  const present = new Set(words);

  const listed = new Set(
    Object.entries(cuss).filter(([, r]) => r >= MIN_RATING).map(([w]) => w));

  const derived = new Set();
  for (const w of listed) {
    if (!present.has(w)) continue;
    for (const form of inflections(w)) {
      if (present.has(form) && !KEEP.has(form)) derived.add(form);
    }
  }

  let byList = 0, byInflection = 0, byExtra = 0;
  const kept = [];
  for (const w of words) {
    if (listed.has(w)) byList++;
    else if (derived.has(w)) byInflection++;
    else if (EXTRA_DROP.has(w)) byExtra++;
    else kept.push(w);
  }
  process.stderr.write(
    `cuss ${pkg.version}: ${Object.keys(cuss).length} entries, ` +
    `${listed.size} rated >= ${MIN_RATING}; dropped ${byList} listed, ` +
    `${byInflection} inflected, ${byExtra} hand-picked; kept ${kept.length}\n`);
  if (process.env.WORDLIST_FILTER_SHOW_DROPPED) {
    const dropped = words.filter((w) => listed.has(w) || derived.has(w) || EXTRA_DROP.has(w));
    process.stderr.write(dropped.join(' ') + '\n');
  }
  process.stdout.write(kept.length ? kept.join('\n') + '\n' : '');
}

main().catch((err) => {
  process.stderr.write(`wordlist-filter: ${err.message}\n`);
  process.exit(1);
});
