// Chooses the built-in word set of one language from a Debian word list.
//
// Usage: node tools/wordlist-select.js LANG NAUGHTY_WORDS_DIR [THESAURUS_DAT] < list > words
//   LANG is de, fr, es, it, pt or nl.  THESAURUS_DAT is the .dat file of a LibreOffice
//   thesaurus of the language (Debian's mythes-* packages), when there is one.
//
// Debian's word lists hold every inflected form and carry no frequencies, so the set is cut
// by rules that favour the everyday form of each word:
//   1. Entries are put in NFC.  Kept: 3 to 12 letters of the language only, all lower case
//      (German: a noun is written with a capital and the rest lower case, as in the list).
//      This drops abbreviations, entries with digits, dots, hyphens, apostrophes or spaces,
//      and, outside German, proper nouns (capitalised).  Words with no vowel go too: they
//      are abbreviations written in lower case (apr).
//   1a. With a thesaurus, a word stays only when it is a headword (compared in lower case:
//      the German thesaurus writes its headwords so), a broader term that the thesaurus
//      names (German: Bär has no entry of its own), a lower-case word of three letters that
//      the thesaurus uses anywhere (più, per: short words seldom have synonyms), or in `extra`
//      (numbers, and ape, a word of the easiest level that the thesaurus lacks).  The thesaurus holds the words people look up, in their base form, so
//      this drops conjugated forms and most rare words.  The rules below then lean on it:
//      German proper nouns go by rule 2b, verb forms only when the thesaurus tags the word
//      as a verb and it is no infinitive (rule 4), inflections by plural endings only
//      (rule 5, where the language says so in `thesaurusBases`).
//   2. German proper nouns are written like nouns: a capitalised word is kept only when the
//      list also has it with a plural or case ending (-e, -en, -n, -er, -ern, -nen, -es, or
//      an umlaut plural), which names lack.  Nouns whose only plural is -s drop out with them.
//   2b. With a thesaurus, mass nouns keep their place: a capitalised word is dropped when
//      the thesaurus lists it only in lower case (a verb written as a noun: Deckeln), or
//      when it has no plural and the thesaurus files it under a class of names (Donau:
//      Fluss; Tansania: Staat; `nameClasses`).
//   3. One spelling each: a capitalised German word that the list also has in lower case is
//      dropped (the lower-case word stays), unless a thesaurus has only the noun (Jubel,
//      which is kept even when the list has only jubel).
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
    extra: ['eins', 'zwei', 'drei', 'vier', 'fünf', 'sechs', 'sieben', 'acht', 'neun', 'zehn',
      'elf', 'zwölf', 'hundert', 'tausend'],
    // Broader terms under which the thesaurus files names of places, rivers and gods.
    nameClasses: new Set(['Bundesland', 'Erdteil', 'Fluss', 'Gebirge', 'Gott', 'Gottheit',
      'Großstadt', 'Hauptstadt', 'Kapitale', 'Kontinent', 'Land', 'Metropole', 'Millionenstadt',
      'Nation', 'Nationalstaat', 'Staat', 'Stadt', 'Strom', 'Weltstadt']),
    infinitive: /^(.{3,}?)(e?n)$/,
    isInfinitive: (stem, has) => has(stem + 't') && (has(stem + 'st') || has(stem + 'te')),
    // Katze is not Katz + e: a noun with an -n plural keeps its final e, unless the shorter
    // noun has its own genitive (Tische, Tischen, Tisches).
    bases: (w, has) => strip(w, ['e', 'en', 'n', 'er', 'ern', 'es', 'em', 'ens', 's', 'nen', 'st'])
      .filter((b) => !(b + 'e' === w && /^\p{Lu}/u.test(w) && has(w + 'n') && !has(b + 'es'))),
    // Thesaurus headwords are base forms already, and -er makes new nouns of them (Arbeiter,
    // Besucher): only plural endings are taken off.
    thesaurusBases: (w, has) => strip(w, ['e', 'en', 'n', 's', 'nen'])
      .filter((b) => !(b + 'e' === w && /^\p{Lu}/u.test(w) && has(w + 'n') && !has(b + 'es'))),
  },
  fr: {
    letters: 'a-zàâæçéèêëîïôœùûüÿ',
    extra: ['deux', 'trois', 'quatre', 'cinq', 'six', 'sept', 'huit', 'neuf', 'dix', 'onze',
      'douze', 'cent', 'mille'],
    keep: ['cacao', 'cacaoté', 'connexe', 'follet', 'pédaler', 'chatterie', 'bander', 'biter',
      'jouir', 'cacaber'],
    infinitive: /^(.{3,})(er|ir|re)$/,
    verbTag: /^\((?=[^)]*Verbe)(?![^)]*(Nom|Adjectif|Adverbe))/,
    isInfinitive: (stem, has) =>
      ['ons', 'ez', 'ant', 'issons', 'issant'].some((e) => has(stem + e)),
    bases: (w) => [...strip(w, ['s', 'x', 'e', 'es']), ...undoubled(w, ['e', 'es'])],
  },
  es: {
    letters: 'a-záéíñóúü',
    extra: ['uno', 'dos', 'tres', 'cuatro', 'cinco', 'seis', 'siete', 'ocho', 'nueve', 'diez',
      'once', 'doce', 'cien', 'mil'],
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
    extra: ['uno', 'due', 'tre', 'quattro', 'cinque', 'sei', 'sette', 'otto', 'nove', 'dieci',
      'undici', 'dodici', 'cento', 'mille', 'ape'],
    keep: ['battere', 'cascina', 'cozzare', 'fava', 'monaca', 'monaco', 'monade', 'monarca',
      'monatto', 'montare', 'pompare', 'porco', 'quaglia', 'regina', 'segale', 'segare',
      'spagnola', 'tirare', 'topazi', 'topazio', 'troiani', 'vacca', 'vangare'],
    infinitive: /^(.{3,})(are|ere|ire)$/,
    verbTag: /^\(v\./,
    isInfinitive: (stem, has) => ['iamo', 'ando', 'endo'].some((e) => has(stem + e)),
    bases: (w) => swap(w, [['i', 'o'], ['e', 'a'], ['i', 'e'], ['chi', 'co'], ['ghi', 'go'],
      ['che', 'ca'], ['ghe', 'ga']]),
    // The thesaurus has many words in -e beside one in -a that are no plural of it (signore,
    // latte, lettere): only the plurals in -i are taken off.
    thesaurusBases: (w) => swap(w, [['i', 'o'], ['i', 'e'], ['chi', 'co'], ['ghi', 'go']]),
  },
  pt: {
    letters: 'a-záâãàçéêíóôõú',
    extra: ['dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez', 'onze',
      'doze', 'cem', 'mil'],
    keep: ['amador', 'amadora', 'aranha', 'ariano', 'burro', 'cerveja', 'cervejada',
      'cervejaria', 'comer', 'heroína', 'vadiar', 'chupar', 'mamar'],
    infinitive: /^(.{3,})(ar|er|ir)$/,
    verbTag: /^\s*\(v\.\)/,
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

// A thesaurus item without its notes: "(der) Abwasch (ugs.)" -> "Abwasch".
const bare = (item) => item.replace(/\([^)]*\)/g, ' ').replace(/\s+/g, ' ').trim();

// A thesaurus .dat file: its first line names the encoding, then each entry is a line
// `headword|N` followed by N lines of meanings.  Returns the headwords in lower case, NFC,
// mapped to their meaning lines; the broader terms that the meanings name, marked
// "(Oberbegriff)" in the German thesaurus; and every word the meanings use, phrases
// included.  The last two as they are written there.
function readThesaurus(path) {
  const bytes = readFileSync(path);
  const firstEnd = bytes.indexOf(0x0a);
  const label = bytes.subarray(0, firstEnd).toString('latin1').trim();
  const encoding = label.toUpperCase().replace(/^ISO-?8859-?/, 'iso-8859-');
  const text = new TextDecoder(encoding, { fatal: true }).decode(bytes.subarray(firstEnd + 1));
  const lines = text.split(/\r?\n/);
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  const entries = new Map();
  for (let i = 0; i < lines.length; i++) {
    const m = /^(.*)\|(\d+)$/.exec(lines[i]);
    if (!m) throw new Error(`${path}:${i + 2}: expected headword|count`);
    const n = Number(m[2]);
    const head = m[1].trim().normalize('NFC').toLowerCase();
    const meanings = lines.slice(i + 1, i + 1 + n);
    // The word lists write the ligatures out (coeur), the French thesaurus does not (cœur).
    for (const key of new Set([head, head.replace(/œ/g, 'oe').replace(/æ/g, 'ae')])) {
      entries.set(key, [...(entries.get(key) || []), ...meanings.map((l) => l.normalize('NFC'))]);
    }
    i += n;
  }
  if (entries.size < 10000) throw new Error(`${path}: only ${entries.size} headwords`);
  const broader = new Set();
  const used = new Set();
  const shortened = new Set();
  for (const meanings of entries.values()) {
    for (const line of meanings) {
      for (const item of line.split('|')) {
        if (/\(Oberbegriff\)$/.test(item)) broader.add(bare(item));
      }
      for (const [, word, dot] of line.matchAll(/(\p{L}+)(\.?)/gu)) {
        (dot ? shortened : used).add(word);
      }
    }
  }
  // Abbreviations are written with a full stop (usw., geb.).
  for (const word of shortened) used.delete(word);
  return { entries, broader, used };
}

function main() {
  const [code, naughtyDir, thesaurusPath] = process.argv.slice(2);
  const lang = LANGS[code];
  if (!lang || !naughtyDir) {
    process.stderr.write(
      'usage: wordlist-select.js de|fr|es|it|pt|nl NAUGHTY_WORDS_DIR [THESAURUS_DAT]\n');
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

  const extra = new Set(lang.extra || []);
  const { entries: thesaurus, broader, used } = thesaurusPath
    ? readThesaurus(thesaurusPath) : { entries: null, broader: new Set(), used: new Set() };
  // The shortest words, which the easiest level asks for, are mostly words without synonyms
  // (più, per): at that length a word the thesaurus uses anywhere is kept too, unless it is
  // capitalised (the Tel of Tel Aviv).
  const inThesaurus = (w) => thesaurus.has(w.toLowerCase()) || broader.has(w) || extra.has(w)
    || ([...w].length === MIN_LEN && used.has(w) && w === w.toLowerCase());

  // The items of the meanings in which the thesaurus lists the word itself, notes such as
  // "(ugs.)" taken off.
  const ownMeanings = (w) => (thesaurus.get(w.toLowerCase()) || [])
    .map((line) => line.split('|').map((item) => bare(item)))
    .filter((items) => items.includes(w));
  // The thesaurus writes nouns with a capital in its meanings; a capitalised word that it
  // only has in lower case (Deckeln beside deckeln) is a verb or adjective written as a noun.
  const nounInThesaurus = (w) => broader.has(w) || ownMeanings(w).length > 0;
  // Of a word the list has as a noun and in lower case, or in lower case only (jubel), the
  // noun is kept when the thesaurus has only the noun (Jubel).
  const onlyNoun = (w) => thesaurus !== null && ownMeanings(w).length > 0
    && ownMeanings(w.toLowerCase()).length === 0;
  // Names have no plural, and the thesaurus files them under a class of names (Donau:
  // Fluss, Tansania: Staat); the classes themselves and compounds of them (Heimatstadt,
  // Starkstrom) are no names.  A demonym (Berliner, Europäer: it has a feminine in -in) does
  // not count as a plural here.
  const nameInThesaurus = (w) => {
    const u = umlauted(w);
    const plural = ['e', 'en', 'n', 'nen'].some((e) => has(w + e))
      || (u !== null && (has(u + 'e') || (has(u + 'er') && !has(u + 'erin'))));
    if (plural || lang.nameClasses.has(w) || /(stadt|staat|strom|gebirge|göttin)$/.test(w)) {
      return false;
    }
    return (thesaurus.get(w.toLowerCase()) || []).some((line) => line.split('|')
      .some((item) => lang.nameClasses.has(bare(item))
        && /\(Oberbegriff\)$/.test(item))
      && line.split('|').some((item) => bare(item) === w));
  };

  // 1-3: the shape of a word, German proper nouns, one spelling each.
  const counts = {};
  const count = (key) => { counts[key] = (counts[key] || 0) + 1; };
  let words = [];
  for (const w of all) {
    if (!VOWEL.test(w)) {
      count('shape');
    } else if (thesaurus && w && !inThesaurus(w)) {
      count('not in thesaurus');
    } else if (lower.test(w)) {
      const capital = w[0].toUpperCase() + w.slice(1);
      // An adjective (gelbe, gelbes) stays as it is, even when the thesaurus has only Gelb.
      const adjective = has(w + 'e') && has(w + 'es');
      if (!noun || adjective || !noun.test(capital) || !onlyNoun(capital)) words.push(w);
      else if (has(capital)) count('case twin');
      else { words.push(capital); count('written as a noun'); }
    } else if (noun && noun.test(w)) {
      if (has(w.toLowerCase()) && !onlyNoun(w)) { count('case twin'); continue; }
      if (thesaurus) {
        if (!nounInThesaurus(w)) count('not a noun');
        else if (nameInThesaurus(w)) count('name');
        else words.push(w);
        continue;
      }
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
  // A thesaurus that tags parts of speech says which headwords are verbs: a verb form must be
  // one in every meaning (parlant, an adjective too, stays; circulation is a noun).  The
  // others list base forms only, so their headwords are not looked at as verb forms.
  const verbInThesaurus = (w) => {
    if (!lang.verbTag) return false;
    const meanings = thesaurus.get(w.toLowerCase()) || [];
    return meanings.length > 0 && meanings.every((line) => lang.verbTag.test(line));
  };
  // A verb headword shaped like an infinitive is one, whether or not the word list has the
  // forms that show it (contrapor, alleggerire).
  const verbForm = (w) => isVerbForm(w)
    && (!thesaurus || (verbInThesaurus(w) && !lang.infinitive.test(w)));
  words = words.filter((w) => !verbForm(w) || (count('verb form'), false));

  // 5: inflections of a word in the set.
  const bases = (thesaurus && lang.thesaurusBases) || lang.bases;
  const kept = new Set(words);
  words = words.filter((w) => {
    // A one-letter ending on a three-letter base is too often a word of its own (huis).
    const drop = !isInfinitive(w) && bases(w, has).some((b) => b !== w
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
