// Compiles CSS value definition syntax into one anchored PCRE expression per
// property. Every token of the grammar becomes an expression with a leading
// separator, so juxtaposed tokens need white space between them (or a comma,
// slash or parenthesis), which keeps the expressions free of ambiguous
// splits. Functions are compiled from their own syntax, so their arguments
// are checked too; a recursive grammar calls its own piece. Where a grammar
// is described only in prose or too large, a looser expression takes its
// place: one that accepts every valid value and still rejects keywords the
// grammar does not know.

import { definitionSyntax } from 'css-tree';
import { BASE_TYPES, PIECES, SEP, callsOf, wordAlternatives } from './base_types.js';
import { EXTRA_ALTERNATIVES, MISSING_TYPES } from './browser_syntax.js';

// Bounded alternation repeats at most this long are written out; longer ones
// become an unbounded repeat.
const BOUNDED_REPEAT_LIMIT = 40000;
// A property whose exact expression is longer than this gets the loose form.
export const PROPERTY_LIMIT = 24000;
// Compiled types at least this long become named pieces; shorter ones are written in place.
const PIECE_MIN = 80;
const MAX_REPEAT_EXPANSION = 6;

function escapeRegex(text) {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

// alternatives: expressions that each begin with SEP (or not); shares the prefix.
function alternation(parts) {
  const unique = [...new Set(parts)];
  if (unique.length === 1) return unique[0];
  if (unique.every((p) => p.startsWith(SEP))) {
    const rests = unique.map((p) => p.slice(SEP.length));
    return `${SEP}(?:${rests.join('|')})`;
  }
  return `(?:${unique.join('|')})`;
}

function optional(x) {
  return `(?:${x})?`;
}

// x repeated between min and max times (max 0: unbounded), comma separated when comma is set.
function repeat(x, min, max, comma) {
  const next = comma ? String.raw`\s*,` + x : x;
  if (min === 0 && max === 1) return optional(x);
  if (min === 0) return optional(repeat(x, 1, max, comma));
  let out = x;
  for (let i = 1; i < min; i++) out += next;
  if (max === 0 || max - min > MAX_REPEAT_EXPANSION) return `${out}(?:${next})*`;
  let tail = '';
  for (let i = 0; i < max - min; i++) tail = `(?:${next}${tail})?`;
  return out + tail;
}

// The terms in any order, each at most once: all of them ("&&") or at least one ("||").
function orderings(terms, all) {
  if (terms.length === 1) return terms[0];
  const branches = terms.map((t, i) => {
    const rest = orderings(terms.filter((_, j) => j !== i), all);
    return t + (all ? rest : optional(rest));
  });
  return alternation(branches);
}

export class SyntaxCompiler {
  // properties, types: Map name -> syntax text. Types are looked up without "<>".
  constructor({ properties, types }) {
    this.properties = properties;
    this.types = new Map([...types, ...Object.entries(MISSING_TYPES)]);
    for (const [name, alternative] of Object.entries(EXTRA_ALTERNATIVES))
      this.types.set(name, `${this.types.get(name)} | ${alternative}`);
    this.cache = new Map();
    this.compiling = new Map();
    this.single = new Map();
    this.parsed = new Map();
    this.pieces = new Map(Object.entries(PIECES));
    this.nextPiece = 0;
  }

  // body as a named piece (returned as its call), or in place when short.
  piece(body) {
    if (body.length < PIECE_MIN) return `(?:${body})`;
    const id = `t${this.nextPiece++}`;
    this.pieces.set(id, body);
    return `(?&${id})`;
  }

  // The expression with the pieces it calls, transitively, in a DEFINE block.
  withPieces(expression) {
    const used = [];
    const seen = new Set();
    const visit = (text) => {
      for (const id of callsOf(text)) {
        if (seen.has(id)) continue;
        seen.add(id);
        used.push(id);
        visit(this.pieces.get(id));
      }
    };
    visit(expression);
    if (!used.length) return expression;
    return `${expression}(?(DEFINE)${used.map((id) => `(?<${id}>${this.pieces.get(id)})`).join('')})`;
  }

  parse(syntax) {
    if (!this.parsed.has(syntax)) this.parsed.set(syntax, definitionSyntax.parse(syntax));
    return this.parsed.get(syntax);
  }

  // { regex, loose } for a property's syntax; loose when the exact form failed.
  compileProperty(name, syntax) {
    const state = { loose: false, stack: [`'${name}'`] };
    let body;
    try {
      body = this.node(this.parse(syntax), state);
    } catch (e) {
      body = null;
    }
    if (body !== null) {
      const regex = this.withPieces(`(?i)^(?:${body})$`);
      if (regex.length <= PROPERTY_LIMIT) return { regex, loose: state.loose };
    }
    return { regex: this.withPieces(this.looseProperty(syntax)), loose: true };
  }

  node(n, state) {
    switch (n.type) {
      case 'Keyword': return SEP + escapeRegex(n.name);
      case 'AtKeyword': return SEP + escapeRegex('@' + n.name);
      case 'String': {
        // A quoted character such as '[' stands for itself, like a token.
        const text = n.value.slice(1, -1);
        return (/^\W+$/.test(text) ? String.raw`\s*` : SEP) + escapeRegex(text);
      }
      case 'Comma': return String.raw`\s*,`;
      case 'Token': return String.raw`\s*` + escapeRegex(n.value);
      case 'Function': return SEP + escapeRegex(n.name) + String.raw`\(`;
      case 'Multiplier': return repeat(this.node(n.term, state), n.min, n.max, n.comma);
      case 'Property': return this.reference(`'${n.name}'`, state);
      case 'Type': return this.reference(n.name, state);
      case 'Group': return this.group(n, state);
      default: throw new Error(`unknown syntax node ${n.type}`);
    }
  }

  group(n, state) {
    if (n.combinator === ' ') return this.sequence(n.terms, state);
    const terms = n.terms.map((t) => this.node(t, state));
    if (terms.length === 0) return '';
    if (terms.length === 1) return terms[0];
    if (n.combinator === '|') return alternation(terms);
    // "&&" and "||": any order. Few terms are written out in every order;
    // more become a repeat of the alternatives, at most as often as there are
    // terms (a term may then occur twice: looser).
    const size = terms.reduce((sum, t) => sum + t.length, 0);
    if (n.combinator === '||' && (terms.length <= 4 || (terms.length === 5 && size <= 300))) return orderings(terms, false);
    if (n.combinator === '&&' && terms.length <= 3) return orderings(terms, true);
    const any = alternation(terms);
    if (any.length * terms.length <= BOUNDED_REPEAT_LIMIT) return repeat(any, 1, terms.length, false);
    return `(?:${any})+`;
  }

  // Juxtaposed terms. A comma next to an omitted optional term is omitted
  // with it ("<a>#? , <b>" accepts a lone <b>).
  sequence(nodes, state) {
    const optionalInner = (t) => (t.type === 'Multiplier' && t.min === 0
      ? this.node(t.max === 1 ? t.term : { ...t, min: 1 }, state) : null);
    const out = [];
    for (let i = 0; i < nodes.length; i++) {
      const t = nodes[i];
      if (t.type === 'Comma') {
        const before = i > 0 ? optionalInner(nodes[i - 1]) : null;
        const after = before === null && i + 1 < nodes.length ? optionalInner(nodes[i + 1]) : null;
        if (before !== null) {
          out[out.length - 1] = optional(`${before}\\s*,`);
          continue;
        }
        if (after !== null) {
          out.push(optional(`\\s*,${after}`));
          i++;
          continue;
        }
      }
      out.push(this.node(t, state));
    }
    return out.join('');
  }

  syntaxOf(name) {
    return name.startsWith("'") ? this.properties.get(name.slice(1, -1)) : this.types.get(name);
  }

  // A <type>, <func()> or <'property'> reference. A grammar that refers to
  // itself (an image fading into images) calls its own piece.
  reference(name, state) {
    if (this.cache.has(name)) return this.cache.get(name);
    if (this.compiling.has(name)) {
      const own = this.compiling.get(name);
      own.recursive = true;
      return `(?&${own.id})`;
    }
    let out;
    if (BASE_TYPES[name]) {
      const body = BASE_TYPES[name].body;
      out = SEP + (/^\(\?&\w+\)$/.test(body) ? body : `(?:${body})`);
    } else {
      const syntax = this.syntaxOf(name);
      if (!syntax && name.endsWith('()')) {
        // A function known only by name: its arguments are not checked.
        out = SEP + escapeRegex(name.slice(0, -2)) + '(?&b)';
      } else if (!syntax) {
        state.loose = true;
        return `${SEP}(?&any)`;
      } else {
        const own = { id: `t${this.nextPiece++}`, recursive: false };
        this.compiling.set(name, own);
        let body;
        try {
          body = this.node(this.parse(syntax), state);
        } finally {
          this.compiling.delete(name);
        }
        if (this.singleFunction(name)) body = `(?>${body})`;
        if (own.recursive || body.length >= PIECE_MIN) {
          this.pieces.set(own.id, body);
          out = `(?&${own.id})`;
        } else {
          out = `(?:${body})`;
        }
      }
    }
    this.cache.set(name, out);
    return out;
  }

  // Whether every alternative of a grammar is one function call (or url or
  // colour). Such a match ends at its closing parenthesis, so once found no
  // other way of matching it can help what follows: it is matched atomically,
  // which keeps long values of many functions from backtracking into them.
  singleFunction(name) {
    if (BASE_TYPES[name]) return name === 'url' || name === 'color';
    const syntax = this.syntaxOf(name);
    if (!syntax) return name.endsWith('()');
    if (this.single.has(name)) return this.single.get(name);
    this.single.set(name, false);  // while deciding: a grammar that contains itself is not one call
    const isFunction = (n) => {
      if (n.type === 'Type') return this.singleFunction(n.name);
      if (n.type !== 'Group') return false;
      if (n.terms.length === 1) return isFunction(n.terms[0]);
      if (n.combinator === '|') return n.terms.every(isFunction);
      const last = n.terms[n.terms.length - 1];
      return n.combinator === ' ' && n.terms[0].type === 'Function' && last.type === 'Token' && last.value === ')';
    };
    let result = false;
    try {
      result = isFunction(this.parse(syntax));
    } catch (e) {
      result = false;
    }
    this.single.set(name, result);
    return result;
  }

  // What a grammar can hold, gathered through its references.
  inventory(syntax) {
    const inv = { keywords: new Set(), functions: new Set(), numeric: false, string: false, url: false,
      hash: false, ident: false, anything: false, colorOrImage: [] };
    const seen = new Set();
    const visit = (n) => {
      switch (n.type) {
        case 'Keyword': inv.keywords.add(n.name.toLowerCase()); break;
        case 'Function': inv.functions.add(n.name.toLowerCase()); break;
        case 'Multiplier': visit(n.term); break;
        case 'Group': n.terms.forEach(visit); break;
        case 'Property':
        case 'Type': {
          const name = n.type === 'Property' ? `'${n.name}'` : n.name;
          if (seen.has(name)) break;
          seen.add(name);
          if (name.endsWith('()')) { inv.functions.add(name.slice(0, -2).toLowerCase()); break; }
          const base = BASE_TYPES[name];
          if (base) {
            for (const flag of ['numeric', 'string', 'url', 'hash', 'ident', 'anything']) if (base[flag]) inv[flag] = true;
            (base.keywords || []).forEach((k) => inv.keywords.add(k.toLowerCase()));
            (base.functions || []).forEach((f) => inv.functions.add(f));
            break;
          }
          const syntax = this.syntaxOf(name);
          if (!syntax) { inv.anything = true; break; }
          visit(this.parse(syntax));
          break;
        }
        default: break;
      }
    };
    try {
      visit(this.parse(syntax));
    } catch (e) {
      inv.anything = true;
    }
    return inv;
  }

  // A run of tokens, each one a keyword of the grammar or a token of a kind it allows.
  looseProperty(syntax) {
    const inv = this.inventory(syntax);
    if (inv.anything) return String.raw`(?i)^[\s\S]+$`;
    const items = [];
    if (inv.keywords.size) items.push(`(?:${wordAlternatives([...inv.keywords])})`);
    if (inv.ident) items.push('(?&id)');
    if (inv.numeric) items.push('(?&n)(?:[a-z]++|%)?', '(?&m)');
    if (inv.functions.size) items.push(`(?:${wordAlternatives([...inv.functions])})(?&b)`);
    if (inv.string) items.push('(?&str)');
    if (inv.url) items.push('(?&url)');
    if (inv.hash) items.push(String.raw`#[\w-]++`);
    if (!items.length) items.push('(?&any)');
    const item = `(?:${items.join('|')})`;
    return String.raw`(?i)^${item}(?:(?:\s*[,/]\s*|\s+)${item})*$`;
  }

  // The keywords that are a whole value by themselves, for the keyword list,
  // lower-cased, in the order the grammar gives them, through the types and
  // properties it names. A name met a second time (or inside itself) adds
  // nothing more.
  topKeywords(syntax) {
    const out = [];
    const seen = new Set();
    const visit = (n) => {
      switch (n.type) {
        case 'Keyword': out.push(n.name); break;
        case 'Group': wholeTerms(n).forEach(visit); break;
        case 'Multiplier': if (n.min <= 1) visit(n.term); break;
        case 'Property':
        case 'Type': {
          const name = n.type === 'Property' ? `'${n.name}'` : n.name;
          if (seen.has(name) || name.endsWith('()')) break;
          seen.add(name);
          const base = BASE_TYPES[name];
          if (base) {
            if (base.wholeKeywords) out.push(...base.keywords);
            break;
          }
          const s = this.syntaxOf(name);
          let parsed = null;
          try { parsed = s ? this.parse(s) : null; } catch (e) { /* a type that does not parse adds nothing */ }
          if (parsed) visit(parsed);
          break;
        }
        default: break;
      }
    };
    try { visit(this.parse(syntax)); } catch (e) { /* no keywords */ }
    return [...new Set(out.map((k) => k.toLowerCase()))];
  }
}

// The terms of a group of which each can be the whole group's value alone:
// every alternative; in a sequence the one term that cannot be left out (the
// others being optional, with the commas that go with them), or each term
// when all can.
function wholeTerms(group) {
  const { terms, combinator } = group;
  if (combinator === '|' || combinator === '||' || terms.length === 1) return terms;
  const omissible = (t) => t.type === 'Comma' || (t.type === 'Multiplier' && t.min === 0);
  const needed = terms.filter((t) => !omissible(t));
  if (needed.length === 1) return needed;
  if (needed.length === 0) return terms.filter((t) => t.type !== 'Comma');
  return [];
}
