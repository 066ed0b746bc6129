// The SCORM 1.2 package the build writes beside the page: what an LMS reads of its manifest, and the
// page in it, the same bytes as the page itself.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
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
