// Help pages: one plain HTML page per property of every level, an index per
// level and one small stylesheet. The help folder also holds hand-written
// pages and the viewer's content files, so only these are replaced.

import fs from 'node:fs';
import path from 'node:path';

import { helpPathOf } from './level3.js';
import { moduleOf } from './model.js';

const STYLE = `body { font-family: sans-serif; max-width: 46em; margin: 1.5em auto; padding: 0 1em; line-height: 1.45; color: #222; }
h1 { font-size: 1.6em; font-family: monospace; margin-bottom: 0.2em; }
p.about { font-size: 1.1em; margin-top: 0; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; vertical-align: top; padding: 0.35em 0.6em; border-bottom: 1px solid #ddd; }
th { width: 9em; font-weight: normal; color: #555; }
code { font-family: monospace; }
ul.names { columns: 3; padding-left: 1.2em; }
nav { font-size: 0.9em; margin-bottom: 1em; }
`;

const LEVELS = {
  css1: { title: 'CSS Level 1', spec: 'https://www.w3.org/TR/CSS1/', specTitle: 'Cascading Style Sheets, level 1' },
  css2: { title: 'CSS Level 2', spec: 'https://www.w3.org/TR/CSS21/', specTitle: 'Cascading Style Sheets Level 2 Revision 1 (CSS 2.1)' },
  css3: { title: 'CSS Level 3', spec: 'https://www.w3.org/Style/CSS/', specTitle: 'current CSS modules' },
};

function esc(text) {
  return String(text ?? '').replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// Keywords are the names the viewer's index lists the page under.
function page(title, body, keywords = []) {
  const meta = keywords.length ? `<meta name="keywords" content="${esc(keywords.join(', '))}">\n` : '';
  return `<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n${meta}<title>${esc(title)}</title>\n` +
    `<link rel="stylesheet" href="../style.css">\n</head>\n<body>\n${body}\n</body>\n</html>\n`;
}

function propertyPage(level, p) {
  const rows = [
    ['Value', p.syntax ? `<code>${esc(p.syntax)}</code>` : ''],
    ['Initial', esc(p.initial)],
    ['Applies to', esc(p.appliesTo)],
    ['Inherited', esc(p.inherited)],
    ['Percentages', esc(p.percentages)],
    ['Other names', p.aliases && p.aliases.length ? p.aliases.map((a) => `<code>${esc(a)}</code>`).join(', ') : ''],
    ['Defined in', p.href ? `<a href="${esc(p.href)}">${esc(p.module)}</a>` : esc(p.module)],
  ].filter(([, v]) => v);
  const table = rows.map(([k, v]) => `<tr><th>${k}</th><td>${v}</td></tr>`).join('\n');
  return page(`${p.name} - ${LEVELS[level].title}`,
    `<nav><a href="index.html">${LEVELS[level].title}</a></nav>\n<h1>${esc(p.name)}</h1>\n` +
    `<p class="about">${esc(p.about)}</p>\n<table>\n${table}\n</table>`, p.names);
}

function levelIndex(level, entries, noun) {
  const items = entries.map((e) => `<li><a href="${esc(path.basename(e.file))}">${esc(e.name)}</a></li>`).join('\n');
  const l = LEVELS[level];
  return page(l.title, `<nav><a href="../index.html">Help</a></nav>\n<h1>${l.title}</h1>\n` +
    `<p>${entries.length} ${noun}, as defined by <a href="${l.spec}">${esc(l.specTitle)}</a>.</p>\n<ul class="names">\n${items}\n</ul>`);
}

function readTable(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l && !l.startsWith('#')).map((l) => {
    const [name, syntax, initial, appliesTo, inherited, anchor] = l.split('\t');
    return { name, syntax, initial, appliesTo, inherited, anchor };
  });
}

// The pages of a hand-written level: every property of its table, and the
// page each definition's "help" key names (for descriptors outside the table).
function handWrittenLevel(level, definitions, table, specUrl) {
  const about = new Map();
  for (const d of definitions) for (const n of d.names) about.set(n, d.about);
  const pages = new Map();
  for (const row of table) {
    pages.set(`${level}/${row.name}.html`, {
      ...row, names: [row.name], about: about.get(row.name) || '', href: specUrl + row.anchor,
      module: LEVELS[level].specTitle,
    });
  }
  for (const d of definitions) {
    if (!d.help || pages.has(d.help)) continue;
    pages.set(d.help, {
      name: d.names.join(', '), names: d.names, about: d.about, module: LEVELS[level].specTitle, href: LEVELS[level].spec,
    });
  }
  return pages;
}

// What an earlier run wrote: the files of the level folders (pages of names
// since dropped go too), the stylesheet and the top index.
function removeWritten(helpDir) {
  for (const level of Object.keys(LEVELS)) {
    const dir = path.join(helpDir, level);
    if (!fs.existsSync(dir)) continue;
    for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
      if (!e.isDirectory()) fs.rmSync(path.join(dir, e.name), { force: true });
    }
  }
  for (const file of ['style.css', 'index.html']) fs.rmSync(path.join(helpDir, file), { force: true });
}

export function writeHelp(helpDir, { level1, level2, model, here }) {
  removeWritten(helpDir);
  const out = new Map();
  out.set('style.css', STYLE);
  const levels = {
    css1: handWrittenLevel('css1', level1, readTable(path.join(here, 'tables/css1.tsv')), 'https://www.w3.org/TR/CSS1/'),
    css2: handWrittenLevel('css2', level2, readTable(path.join(here, 'tables/css21.tsv')), 'https://www.w3.org/TR/CSS21/'),
    css3: new Map(),
  };
  for (const d of model.definitions) {
    const r = d.record;
    levels.css3.set(helpPathOf(r.name), {
      name: r.name, names: d.names, syntax: d.syntax, initial: r.initial, appliesTo: r.appliesTo, inherited: r.inherited,
      percentages: r.percentages, aliases: d.names.slice(1), href: r.href,
      module: r.href ? (r.source === 'mdn-data' ? 'MDN Web Docs' : moduleOf(r.href).title) : '',
      about: d.about,
    });
  }
  for (const d of model.descriptors) {
    levels.css3.set(d.help, {
      // A descriptor of any name ("*") is known by its at-rule's: a bare "*" would be nobody's keyword.
      name: `${d.rule} ${d.name}`, names: [d.name === '*' ? `${d.rule} *` : d.name], syntax: d.syntax, initial: d.initial, href: d.href,
      module: d.href ? moduleOf(d.href).title : '', about: d.about,
    });
  }
  levels.css3.set(helpPathOf('--*'), {
    name: '--*', names: ['--*'], syntax: '<declaration-value>?', initial: 'the guaranteed-invalid value', appliesTo: 'all elements',
    inherited: 'yes', about: 'Custom properties: any name that starts with two dashes holds a value for var() to use.',
    href: 'https://drafts.csswg.org/css-variables-2/#defining-variables', module: 'CSS Custom Properties for Cascading Variables',
  });
  for (const [level, pages] of Object.entries(levels)) {
    const entries = [];
    for (const [file, p] of pages) {
      out.set(file, propertyPage(level, p));
      entries.push({ file, name: p.name });
    }
    entries.sort((a, b) => (a.name < b.name ? -1 : 1));
    out.set(`${level}/index.html`, levelIndex(level, entries, level === 'css3' ? 'properties and descriptors' : 'properties'));
  }
  const top = Object.entries(LEVELS).map(([k, l]) => `<li><a href="${k}/index.html">${l.title}</a></li>`).join('\n');
  out.set('index.html', page('Stylewick help', '<h1>Stylewick help</h1>\n<p>The properties of each CSS level the editor checks against.</p>\n' +
    `<ul>\n${top}\n</ul>`).replace('href="../style.css"', 'href="style.css"'));
  for (const [file, text] of out) {
    const full = path.join(helpDir, file);
    fs.mkdirSync(path.dirname(full), { recursive: true });
    fs.writeFileSync(full, text);
  }
  return out.size;
}
