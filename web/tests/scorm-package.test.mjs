// The SCORM 1.2 package a teacher uploads to an LMS: the page and its manifest, as the LMS's import
// reads them. No browser.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { unzipSync } from 'fflate';
import { XMLParser, XMLValidator } from 'fast-xml-parser';

const files = unzipSync(readFileSync(process.env.TRAINER_SCORM_PACKAGE));
const manifestText = new TextDecoder('utf-8', { fatal: true }).decode(files['imsmanifest.xml'] ?? new Uint8Array());

// The manifest as a tree, its namespaces' prefixes left off the names; the elements that may repeat
// come as lists.
const repeating = ['organization', 'item', 'resource', 'file', 'description', 'langstring', 'string'];
function parsed(text) {
  return new XMLParser({ ignoreAttributes: false, attributeNamePrefix: '@', removeNSPrefix: true, textNodeName: '#text',
                         isArray: (name) => repeating.includes(name) }).parse(text);
}

// The text an element holds, its children's with it.
function textOf(element) {
  if (element === undefined || element === null)
    return '';
  if (typeof element !== 'object')
    return String(element);
  return Object.entries(element).filter(([key]) => !key.startsWith('@')).map(([, value]) =>
    (Array.isArray(value) ? value.map(textOf).join(' ') : textOf(value))).join(' ');
}

// Every element of the name under the element, at any depth.
function elementsNamed(element, name) {
  if (element === null || typeof element !== 'object')
    return [];
  return Object.entries(element).filter(([key]) => !key.startsWith('@')).flatMap(([key, value]) => {
    const list = Array.isArray(value) ? value : [value];
    return [...(key === name ? list : []), ...list.flatMap((child) => elementsNamed(child, name))];
  });
}

test('the package holds the manifest at its root and the page', () => {
  assert.ok('imsmanifest.xml' in files, `the files: ${Object.keys(files).join(', ')}`);
  assert.ok('trainer.html' in files, `the files: ${Object.keys(files).join(', ')}`);
});

test('the manifest is well-formed XML', () => {
  assert.equal(XMLValidator.validate(manifestText), true);
});

test('the manifest says SCORM 1.2, and of one organization with one item, titled in Ukrainian, on one SCO, the page', () => {
  const { manifest } = parsed(manifestText);
  assert.deepEqual([textOf(manifest.metadata?.schema).trim(), textOf(manifest.metadata?.schemaversion).trim()], ['ADL SCORM', '1.2']);
  const organizations = manifest.organizations?.organization ?? [];
  assert.equal(organizations.length, 1);
  const items = elementsNamed(organizations[0], 'item');
  assert.equal(items.length, 1);
  const title = textOf(items[0].title).trim();
  assert.match(title, /\p{Script=Cyrillic}/u, 'a title in Ukrainian');
  assert.doesNotMatch(title, /[ЁёЫыЭэЪъ]/, 'a title in Ukrainian, not in another Cyrillic language');
  const resources = manifest.resources?.resource ?? [];
  assert.equal(resources.length, 1);
  assert.equal(items[0]['@identifierref'], resources[0]['@identifier'], 'the item plays the resource');
  // An LMS's import may match the attributes as text: they stand as SCORM 1.2's samples write them.
  const resourceTags = manifestText.match(/<resource\b[^>]*>/g) ?? [];
  assert.equal(resourceTags.length, 1);
  assert.ok(resourceTags[0].includes('adlcp:scormtype="sco"'), resourceTags[0]);
  assert.ok(resourceTags[0].includes('href="trainer.html"'), resourceTags[0]);
});

test('the manifest lists every file of the package but itself, and no file that is not there', () => {
  const { manifest } = parsed(manifestText);
  const listed = elementsNamed(manifest.resources, 'file').map((file) => file['@href']);
  assert.deepEqual([...listed].sort(), Object.keys(files).filter((name) => name !== 'imsmanifest.xml').sort());
});

test('the description tells the teacher what the score is: the steps right at their first check, in percent', () => {
  const descriptions = elementsNamed(parsed(manifestText).manifest, 'description').map(textOf);
  assert.ok(descriptions.some((text) => /відсот|%/i.test(text) && /крок/i.test(text) && /перш/i.test(text)),
            `the descriptions: ${JSON.stringify(descriptions)}`);
});
