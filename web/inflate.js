// The inflate of the browsers that the page supports and that have no DecompressionStream("deflate-raw")
// (Chrome before 103, Firefox before 113, Safari before 16.4): fflate's, of raw deflate (RFC 1951).
// The build bundles this with only what it uses of fflate, minified (bundle-inflate.mjs), into the
// page's #inflate element; the page runs that element's text and calls the inflateRaw it declares.
import { inflateSync } from 'fflate';

// eslint-disable-next-line no-undef -- the bundle's first line declares it, for the page to take
inflateRaw = inflateSync;
