// Chooses the built-in word set of one language from a Debian word list.
//
// Usage: node tools/wordlist-select.js LANG NAUGHTY_WORDS_DIR < list > words
//   LANG is de, fr, es, it, pt or nl.
//
// Debian's word lists hold every inflected form and carry no frequencies, so the set is cut
// by rules that favour the everyday form of each word:
//   1. Entries are put in NFC.  Kept: 3 to 12 letters of the language only, all lower case
//      (German: a noun is written with a capital and the rest lower case, as in the list).
//      This drops abbreviations, entries with digits, dots, hyphens, apostrophes or spaces,
//      and, outside German, proper nouns (capitalised).  Words with no vowel go too: they
//      are abbreviations written in lower case (apr).
//   2. German proper nouns are written like nouns: a capitalised word is kept only when the
//      list also has it with a plural or case ending (-e, -en, -n, -er, -ern, -nen, -es, or
//      an umlaut plural), which names lack.  Nouns whose only plural is -s drop out with them.
//   3. One spelling each: a capitalised German word that the list also has in lower case is
//      dropped (the lower-case word stays).
//   4. Verb forms: a word is dropped when it is the stem of an infinitive plus an ending
//      of up to six letters (parlons, parlait -> parler; macht -> machen; a three-letter
//      stem only with an ending of two or more letters that starts with a vowel).  A word
//      counts as an infinitive when the list also holds a conjugated form of it;
//      infinitives are kept.
//   5. Plurals and other inflections: a word is dropped when a base form that the language
//      inflects into it is in the set (Tische -> Tisch, libri -> libro, bons -> bom), unless
//      the word is an infinitive or the base has three letters and the ending one.
//   6. Offensive words: dropped when the npm package naughty-words lists them for the
//      language (compared in lower case), and so is a word made of a listed word of five
//      or more letters plus an ending of up to three letters (fotze -> fotzen).  The lists
//      name some everyday words for their slang sense (vacca, regina, cacao, nichtje):
//      `keep` of each language holds those.
//   7. When more than CAP words are left, compounds of two words in the set are dropped
//      (lichtkrant = licht + krant); when there are still too many, the shortest words
//      are kept, the longest length that fits only in part thinned evenly.
// Output: NFC words, one per line, sorted by code point.  A summary goes to stderr.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const CAP = 80000;
const MIN_LEN = 3;
const MAX_LEN = 12;

const LANGS = {
  de: {
    letters: 'a-zäöüß',
    keep: ['Rosette', 'Kimme', 'nackt', 'Schlamperei', 'Fratze', 'popelig'],
    capitals: 'A-ZÄÖÜ',
    infinitive: /^(.{3,}?)(e?n)$/,
    isInfinitive: (stem, has) => has(stem + 't') && (has(stem + 'st') || has(stem + 'te')),
    // Katze is not Katz + e: a noun with an -n plural keeps its final e, unless the shorter
    // noun has its own genitive (Tische, Tischen, Tisches).
    bases: (w, has) => strip(w, ['e', 'en', 'n', 'er', 'ern', 'es', 'em', 'ens', 's', 'nen', 'st'])
      .filter((b) => !(b + 'e' === w && /^\p{Lu}/u.test(w) && has(w + 'n') && !has(b + 'es'))),
  },
  fr: {
    letters: 'a-zàâæçéèêëîïôœùûüÿ',
    keep: ['cacao', 'cacaoté', 'connexe', 'follet', 'pédaler', 'chatterie', 'bander', 'biter',
      'jouir', 'cacaber'],
    infinitive: /^(.{3,})(er|ir|re)$/,
    isInfinitive: (stem, has) =>
      ['ons', 'ez', 'ant', 'issons', 'issant'].some((e) => has(stem + e)),
    bases: (w) => [...strip(w, ['s', 'x', 'e', 'es']), ...undoubled(w, ['e', 'es'])],
  },
  es: {
    letters: 'a-záéíñóúü',
    keep: ['asesinato', 'asno', 'cacahué', 'cacao', 'cacareo', 'cacatúa', 'concha', 'conchabar',
      'conchabo', 'conchada', 'conchado', 'conchal', 'heroína', 'infierno', 'martillo',
      'orinal', 'orinar', 'semental', 'sementar', 'triones'],
    infinitive: /^(.{3,})(ar|er|ir)$/,
    isInfinitive: (stem, has, w) => has(w.slice(0, -1) + 'mos')
      || ['ando', 'iendo'].some((e) => has(stem + e)),
    bases: (w) => [...strip(w, ['s', 'es']), ...swap(w, [['ces', 'z']])],
  },
  it: {
    letters: 'a-zàèéìíîòóùú',
    keep: ['battere', 'cascina', 'cozzare', 'fava', 'monaca', 'monaco', 'monade', 'monarca',
      'monatto', 'montare', 'pompare', 'porco', 'quaglia', 'regina', 'segale', 'segare',
      'spagnola', 'tirare', 'topazi', 'topazio', 'troiani', 'vacca', 'vangare'],
    infinitive: /^(.{3,})(are|ere|ire)$/,
    isInfinitive: (stem, has) => ['iamo', 'ando', 'endo'].some((e) => has(stem + e)),
    bases: (w) => swap(w, [['i', 'o'], ['e', 'a'], ['i', 'e'], ['chi', 'co'], ['ghi', 'go'],
      ['che', 'ca'], ['ghe', 'ga']]),
  },
  pt: {
    letters: 'a-záâãàçéêíóôõú',
    keep: ['amador', 'amadora', 'aranha', 'ariano', 'burro', 'cerveja', 'cervejada',
      'cervejaria', 'comer', 'heroína', 'vadiar', 'chupar', 'mamar'],
    infinitive: /^(.{3,})(ar|er|ir)$/,
    isInfinitive: (stem, has, w) => has(w.slice(0, -1) + 'mos')
      || ['ando', 'endo', 'indo'].some((e) => has(stem + e)),
    bases: (w) => [...strip(w, ['s', 'es']), ...swap(w, [['ns', 'm'], ['ões', 'ão'],
      ['ães', 'ão'], ['is', 'l']])],
  },
  nl: {
    letters: 'a-zëïéèöüç',
    keep: ['asbak', 'asbakje', 'drollig', 'gat', 'hol', 'knor', 'knorde', 'knorf', 'knorrig',
      'knort', 'knorven', 'mutsje', 'nicht', 'nichtje', 'paal', 'paalde', 'paalrij', 'paalt',
      'paaltje', 'palend', 'poot', 'pootje', 'pootvis', 'pot', 'remsporen', 'schatje',
      'standje', 'stootje', 'strontium', 'wippende', 'zaadje'],
    infinitive: /^(.{3,}?)(en)$/,
    isInfinitive: (stem, has) => has(stem + 't') || has(stem + 'de') || has(stem + 'te'),
    bases: (w) => [...strip(w, ['s', 'en', 'n', 'e', 'ste']), ...undoubled(w, ['en', 'e'])],
  },
};

function strip(w, endings) {
  return endings.filter((e) => w.endsWith(e)).map((e) => w.slice(0, -e.length));
}

// Only on words of five or more letters: short words swap into unrelated ones (tre, tra).
function swap(w, pairs) {
  if (w.length < 5) return [];
  return pairs.filter(([from]) => w.endsWith(from))
    .map(([from, to]) => w.slice(0, -from.length) + to);
}

// katten -> kat, bonne -> bon: a doubled consonant before the ending.
function undoubled(w, endings) {
  const out = [];
  for (const e of endings) {
    if (!w.endsWith(e)) continue;
    const stem = w.slice(0, -e.length);
    const n = stem.length;
    if (n >= 4 && stem[n - 1] === stem[n - 2] && !'aeiouy'.includes(stem[n - 1])) {
      out.push(stem.slice(0, -1));
    }
  }
  return out;
}

// Abbreviations written in lower case (apr, hmm) have no vowel.
const VOWEL = /[aeiouyäöüàâæéèêëîïôœùûÿáíóúãõìòAEIOUÄÖÜ]/u;

const UMLAUT = { a: 'ä', o: 'ö', u: 'ü', A: 'Ä', O: 'Ö', U: 'Ü' };

// Haus -> Häus, Mutter -> Mütter, Baum -> Bäum: the last a, o or u umlauted (au -> äu).
function umlauted(w) {
  for (let i = w.length - 1; i >= 0; i--) {
    if (!UMLAUT[w[i]]) continue;
    const at = w[i] === 'u' && i > 0 && w[i - 1] === 'a' ? i - 1 : i;
    return w.slice(0, at) + UMLAUT[w[at]] + w.slice(at + 1);
  }
  return null;
}

function main() {
  const [code, naughtyDir] = process.argv.slice(2);
  const lang = LANGS[code];
  if (!lang || !naughtyDir) {
    process.stderr.write('usage: wordlist-select.js de|fr|es|it|pt|nl NAUGHTY_WORDS_DIR\n');
    process.exit(2);
  }
  const naughty = JSON.parse(readFileSync(join(naughtyDir, `${code}.json`), 'utf8'));
  if (!Array.isArray(naughty) || naughty.length < 20) {
    throw new Error(`naughty-words has no usable ${code} list`);
  }

  const entries = readFileSync(0, 'utf8').split(/\r?\n/).map((w) => w.trim().normalize('NFC'));
  const all = new Set(entries);
  const has = (w) => all.has(w);

  const lower = new RegExp(`^[${lang.letters}]{${MIN_LEN},${MAX_LEN}}$`, 'u');
  const noun = lang.capitals
    ? new RegExp(`^[${lang.capitals}][${lang.letters}]{${MIN_LEN - 1},${MAX_LEN - 1}}$`, 'u')
    : null;

  // 1-3: the shape of a word, German proper nouns, one spelling each.
  const counts = {};
  const count = (key) => { counts[key] = (counts[key] || 0) + 1; };
  let words = [];
  for (const w of all) {
    if (!VOWEL.test(w)) {
      count('shape');
    } else if (lower.test(w)) {
      words.push(w);
    } else if (noun && noun.test(w)) {
      if (has(w.toLowerCase())) { count('case twin'); continue; }
      const u = umlauted(w);
      const inflected = ['e', 'en', 'n', 'er', 'ern', 'nen', 'es'].some((e) => has(w + e))
        || (u !== null && ['e', 'er'].some((e) => has(u + e)));
      if (inflected) words.push(w); else count('name');
    } else if (w) {
      count('shape');
    }
  }

  // 4: verb forms.
  const stems = new Set();
  // Infinitives longer than the set allows still lend their stem (hineinbringen).
  const anyLength = new RegExp(`^[${lang.letters}]{${MIN_LEN},}$`, 'u');
  for (const w of all) {
    if (!anyLength.test(w)) continue;
    const m = lang.infinitive.exec(w);
    if (m && lang.isInfinitive(m[1], has, w)) stems.add(m[1]);
  }
  const isInfinitive = (w) => {
    const m = lang.infinitive.exec(w);
    return m !== null && stems.has(m[1]);
  };
  // The bare stem is often a word of its own (boom, the tree, beside boomen).  A stem of
  // three letters takes only endings that start with a vowel and have two letters or more
  // (falamos), or too many words look like verb forms (casa: casar; città: citare).
  const isVerbForm = (w) => {
    if (isInfinitive(w)) return false;
    for (let n = Math.max(3, w.length - 6); n < w.length; n++) {
      if (!stems.has(w.slice(0, n))) continue;
      if (n > 3 || (w.length - n >= 2 && VOWEL.test(w[n]))) return true;
    }
    return false;
  };
  words = words.filter((w) => !isVerbForm(w) || (count('verb form'), false));

  // 5: inflections of a word in the set.
  const kept = new Set(words);
  words = words.filter((w) => {
    // A one-letter ending on a three-letter base is too often a word of its own (huis).
    const drop = !isInfinitive(w) && lang.bases(w, has).some((b) => b !== w
      && kept.has(b) && (b.length > MIN_LEN || w.length - b.length > 1));
    if (drop) count('inflection');
    return !drop;
  });

  // 6: offensive words.
  const listed = new Set(naughty.map((w) => w.normalize('NFC').toLowerCase())
    .filter((w) => !/\s/.test(w)));
  const keep = new Set(lang.keep);
  const offensive = (w) => {
    if (keep.has(w)) return false;
    const l = w.toLowerCase();
    if (listed.has(l)) return true;
    for (let n = Math.max(5, l.length - 3); n < l.length; n++) {
      if (listed.has(l.slice(0, n))) return true;
    }
    return false;
  };
  const droppedOffensive = words.filter(offensive);
  words = words.filter((w) => !offensive(w));

  words.sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));

  // 7: the cap.
  const before = words.length;
  if (words.length > CAP) {
    const parts = new Set(words.map((w) => w.toLowerCase()));
    const compound = (w) => {
      const l = w.toLowerCase();
      for (let n = 3; n <= l.length - 3; n++) {
        if (parts.has(l.slice(0, n)) && parts.has(l.slice(n))) return true;
      }
      return false;
    };
    words = words.filter((w) => !compound(w) || (count('compound'), false));
  }
  if (words.length > CAP) {
    // Short words are the everyday ones: whole lengths are kept from the shortest up, and
    // the length that does not fit whole is thinned evenly.
    const byLength = new Map();
    for (const w of words) {
      const n = [...w].length;
      if (!byLength.has(n)) byLength.set(n, []);
      byLength.get(n).push(w);
    }
    const capped = [];
    for (const n of [...byLength.keys()].sort((a, b) => a - b)) {
      const group = byLength.get(n);
      const room = CAP - capped.length;
      if (group.length <= room) {
        capped.push(...group);
      } else {
        const step = group.length / room;
        for (let i = 0; i < room; i++) capped.push(group[Math.floor(i * step)]);
        break;
      }
    }
    capped.sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
    words = capped;
  }

  process.stderr.write(
    `${code}: ${all.size} entries; dropped ${Object.entries(counts)
      .map(([k, v]) => `${v} ${k}`).join(', ')}, ${droppedOffensive.length} offensive; ` +
    `${before} left, kept ${words.length}\n`);
  if (process.env.WORDLIST_FILTER_SHOW_DROPPED) {
    process.stderr.write(droppedOffensive.join(' ') + '\n');
  }
  process.stdout.write(words.length ? words.join('\n') + '\n' : '');
}

try {
  main();
} catch (err) {
  process.stderr.write(`wordlist-select: ${err.message}\n`);
  process.exit(1);
}
