// The SCORM 1.2 package the build writes beside the page: what an LMS reads of its manifest, and the
// page in it, the same bytes as the page itself.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { XMLParser, XMLValidator } from 'fast-xml-parser';
import { strFromU8, unzipSync } from 'fflate';

const page = readFileSync(process.env.TRAINER_PAGE);
const entries = unzipSync(readFileSync(process.env.TRAINER_SCORM_PACKAGE));
const manifest = strFromU8(entries['imsmanifest.xml']);

test('the zip holds the manifest at its root and the page, the same bytes as the built page', () => {
  assert.deepEqual(Object.keys(entries).sort(), ['imsmanifest.xml', 'trainer.html']);
  assert.ok(Buffer.from(entries['trainer.html']).equals(page));
});

test('the manifest is SCORM 1.2\'s, with one organization, one item and one SCO, the page', () => {
  assert.match(manifest, /^<\?xml version="1.0" encoding="UTF-8"\?>/);
  assert.match(manifest, /<schema>ADL SCORM<\/schema>\s*<schemaversion>1\.2<\/schemaversion>/);
  assert.match(manifest, /xmlns="http:\/\/www\.imsproject\.org\/xsd\/imscp_rootv1p1p2"/);
  assert.match(manifest, /xmlns:adlcp="http:\/\/www\.adlnet\.org\/xsd\/adlcp_rootv1p2"/);
  assert.equal(manifest.match(/<organization /g).length, 1);
  assert.equal(manifest.match(/<item /g).length, 1);
  assert.equal(manifest.match(/<resource /g).length, 1);
  assert.match(manifest, /<organizations default="(\w+)">\s*<organization identifier="\1">/);
  assert.match(manifest, /<item identifier="[\w-]+" identifierref="([\w-]+)"[^>]*>[\s\S]*<resource identifier="\1"/);
  assert.match(manifest, /<resource [^>]*adlcp:scormtype="sco"[^>]*href="trainer\.html"/);
  assert.match(manifest, /<title>Додавання мішаних чисел<\/title>/);
  assert.match(manifest, /<description><langstring xml:lang="uk">[^<]*першої спроби[^<]*у відсотках/);
  const listed = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((match) => match[1]);
  assert.deepEqual(listed, Object.keys(entries).filter((name) => name !== 'imsmanifest.xml'));
});

// The manifest as an LMS's XML parser reads it: a tree, its namespaces' prefixes left off the names,
// the elements that may repeat as lists.
const repeating = ['organization', 'item', 'resource', 'file'];
const tree = () => new XMLParser({ ignoreAttributes: false, attributeNamePrefix: '@', removeNSPrefix: true,
                                   isArray: (name) => repeating.includes(name) }).parse(manifest);

// Every element of the name under the element, at any depth.
function elementsNamed(element, name) {
  if (element === null || typeof element !== 'object')
    return [];
  return Object.entries(element).filter(([key]) => !key.startsWith('@')).flatMap(([key, value]) => {
    const list = Array.isArray(value) ? value : [value];
    return [...(key === name ? list : []), ...list.flatMap((child) => elementsNamed(child, name))];
  });
}

test('the manifest is well-formed XML', () => {
  assert.equal(XMLValidator.validate(manifest), true);
});

test('read as XML, the one organization holds the one item, titled in Ukrainian, which plays the one resource, listing the files', () => {
  const { manifest: root } = tree();
  const organizations = root.organizations?.organization ?? [];
  assert.equal(organizations.length, 1);
  const items = elementsNamed(organizations[0], 'item');
  assert.equal(items.length, 1);
  assert.match(String(items[0].title ?? ''), /^\p{Script=Cyrillic}[\p{Script=Cyrillic} ]*$/u);
  assert.doesNotMatch(String(items[0].title), /[ЁёЫыЭэЪъ]/, 'a letter that Ukrainian has not');
  const resources = root.resources?.resource ?? [];
  assert.equal(resources.length, 1);
  assert.equal(items[0]['@identifierref'], resources[0]['@identifier']);
  assert.deepEqual((resources[0].file ?? []).map((file) => file['@href']).sort(),
                   Object.keys(entries).filter((name) => name !== 'imsmanifest.xml').sort());
});
